// Leaving every game for the menu, looked at frame by frame: one clean path, whatever the game.

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

#include "app/scene_list.h"
#include "platform/testing/scene_driver.h"
#include "shell/game_catalog.h"

namespace {

using namespace platform;

// A frame's pixels as 8-bit ARGB, read back from the driver's screenshot.
class Shot {
public:
    bool Take(SceneDriver& driver) {
        const std::filesystem::path path = driver.DataDir() / "frame.png";
        if (!driver.Screenshot(path.string())) return false;
        Release();
        SDL_Surface* loaded = IMG_Load(path.string().c_str());
        surface = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
        if (loaded) SDL_FreeSurface(loaded);
        return surface != nullptr;
    }
    // The mean difference of the colour channels, 0 (the same picture) to 1.
    double DifferenceFrom(const Shot& other) const {
        if (!surface || !other.surface || surface->w != other.surface->w || surface->h != other.surface->h) return 1;
        double sum = 0;
        for (int y = 0; y < surface->h; ++y) {
            const auto* a = reinterpret_cast<const uint8_t*>(surface->pixels) + y * surface->pitch;
            const auto* b = reinterpret_cast<const uint8_t*>(other.surface->pixels) + y * other.surface->pitch;
            for (int x = 0; x < surface->w * 4; ++x)
                if (x % 4 != 3) sum += std::abs(static_cast<int>(a[x]) - static_cast<int>(b[x]));
        }
        return sum / (255.0 * 3.0 * surface->w * surface->h);
    }
    // Whether the frame is one flat colour: nearly every pixel the same, to a few levels.
    bool Flat() const {
        if (!surface) return false;
        std::map<uint32_t, int> counts;
        for (int y = 0; y < surface->h; ++y) {
            const auto* row = reinterpret_cast<const uint32_t*>(reinterpret_cast<const uint8_t*>(surface->pixels) +
                                                                y * surface->pitch);
            for (int x = 0; x < surface->w; ++x) ++counts[row[x] & 0xF8F8F8u];
        }
        int most = 0;
        for (const auto& [colour, count] : counts) most = std::max(most, count);
        return most > 0.97 * surface->w * surface->h;
    }
    Shot() = default;
    Shot(const Shot&) = delete;
    Shot& operator=(Shot&& other) noexcept {
        std::swap(surface, other.surface);
        return *this;
    }
    ~Shot() { Release(); }

private:
    void Release() {
        if (surface) SDL_FreeSurface(surface);
        surface = nullptr;
    }
    SDL_Surface* surface = nullptr;
};

// What must never be seen on the way home: the menu's settings panel and loading bar (their
// first-active steps hide them, or they remove themselves on a later visit) and the paint maze's own
// loading screen.
const char* const kNeverShown[] = {"panelSetting", "PanelLoadingBar", "loadScreen"};

// Steps `seconds` after pressing `control`, the press's own two frames included, and answers the
// largest change from one frame's picture to the next and the longest run of flat frames (one colour
// all over, a stall to the eye); `never` must not show in any of those frames.
struct Jump {
    double size = 0;
    int frame = 0;
    int flatRun = 0;
};
Jump WatchFrames(SceneDriver& driver, const std::string& control, double seconds, bool never) {
    Shot before, now;
    Jump largest;
    if (!before.Take(driver)) return {1, 0};
    int frame = 0, flat = 0;
    driver.AfterEachFrame([&] {
        ++frame;
        for (const char* name : kNeverShown) EXPECT_TRUE(!never || !driver.Find(name)) << name << " at frame " << frame;
        if (!now.Take(driver)) return;
        flat = now.Flat() ? flat + 1 : 0;
        largest.flatRun = std::max(largest.flatRun, flat);
        const double jump = now.DifferenceFrom(before);
        if (jump > largest.size) largest = {jump, frame, largest.flatRun};
        before = std::move(now);
    });
    EXPECT_TRUE(driver.Tap(control)) << control;
    driver.Wait(seconds);
    driver.AfterEachFrame(nullptr);
    return largest;
}

// Into every game and home again: from each tap until the scene has settled no frame jumps from the
// one before (a single frame of a loading screen or an open panel does, the scene loader's transition
// does not), no more than two frames in a row are one flat colour, and on the way home none shows
// any of the above.
TEST(HomeFrames, IntoEveryGameAndHomeAgainInOneCleanPath) {
    RuntimeOptions options = SceneDriver::TestOptions();
    options.windowWidth = 270;  // small frames keep reading every one of them quick
    options.windowHeight = 480;
    options.seed = 3;
    SceneDriver driver(RegisterScenes, options);
    driver.LoadScene(0);
    driver.Wait(12.5);  // the loading bar of the launch
    constexpr double kSmooth = 0.08;
    for (const GameInfo& game : GameCatalog()) {
        SCOPED_TRACE(game.sceneName);
        const Jump in = WatchFrames(driver, "allGameButtons" + std::to_string(game.number - 1), 2, false);
        EXPECT_LT(in.size, kSmooth) << "on the way in, frame " << in.frame << " jumps from the one before";
        EXPECT_LE(in.flatRun, 2) << "on the way in, frames in a row of one flat colour";
        ASSERT_EQ(driver.GetEngine().scenes.GetActiveScene().buildIndex, game.number);

        const Jump home = WatchFrames(driver, "btnHome", 2.5, true);
        EXPECT_LT(home.size, kSmooth) << "on the way home, frame " << home.frame << " jumps from the one before";
        EXPECT_LE(home.flatRun, 2) << "on the way home, frames in a row of one flat colour";
        EXPECT_EQ(driver.GetEngine().scenes.GetActiveScene().buildIndex, 0);
        EXPECT_NE(driver.Find("allGameButtons0"), nullptr);
    }
}

}  // namespace
