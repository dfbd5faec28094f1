#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "app/scene_list.h"
#include "platform/render/renderer.h"
#include "platform/testing/scene_driver.h"
#include "shell/panel_loading_bar.h"
#include "shell/shell_assets.h"

namespace {

using namespace platform;

// One run of the play, frame by frame: a hash of each drawn frame's pixels and the step it belongs to.
class PlayRun {
public:
    PlayRun(bool changedAreasOnly, bool loaded) : driver(RegisterScenes, Options()) {
        RegisterShellAssets(driver.GetEngine().resources);
        PanelLoadingBar::ThisLaunch(driver.GetEngine()).isGameLoaded = loaded;
        driver.GetRuntime().DrawChangedAreasOnly(changedAreasOnly);
        driver.GetRuntime().CaptureFrames(true);
        driver.AfterEachFrame([this] {
            const FramePixels& frame = *driver.GetRuntime().LastFrame();
            uint64_t h = 1469598103934665603ull;
            for (uint32_t p : frame.argb) h = (h ^ p) * 1099511628211ull;
            hashes.push_back(h);
            steps.push_back(step);
            if (driver.GetRuntime().LastDrawnPixels() < static_cast<long long>(frame.width) * frame.height) ++partialFrames;
        });
    }

    void Step(const std::string& name, const std::function<void(SceneDriver&)>& what) {
        step = name;
        what(driver);
    }
    void Wait(double seconds) {
        Step("wait", [&](SceneDriver& d) { d.Wait(seconds); });
    }
    void Tap(const std::string& name) {
        Step("tap " + name, [&](SceneDriver& d) { EXPECT_TRUE(d.Tap(name)) << name; });
    }

    std::vector<uint64_t> hashes;
    std::vector<std::string> steps;
    long partialFrames = 0;

private:
    static RuntimeOptions Options() {
        RuntimeOptions options = SceneDriver::TestOptions();
        options.windowWidth = 450;  // a tall phone's shape
        options.windowHeight = 975;
        return options;
    }

    SceneDriver driver;
    std::string step;
};

// The menu with its loading bar and pulsing cards, then every game played a little: pieces dropping
// and sliding, text changing, panels opening, the 3D games' balls rolling and cameras moving. Each game
// is opened from the menu and left by its home button, as a player does.
// What is played in each case: the menu with its loading bar and pulsing cards, or a game opened from
// the menu (its loading bar already run) and played a little, then left by its home button: pieces
// dropping and sliding, text changing, panels opening, the 3D games' balls rolling and cameras moving.
struct Play {
    std::string name;
    const char* card;  // none: the menu of a first launch
    std::function<void(PlayRun&)> play;
};

void PrintTo(const Play& play, std::ostream* out) { *out << play.name; }

const Play kPlays[] = {
    {"Menu", nullptr, [](PlayRun& r) { r.Wait(12.5); }},
    {"FourInARow", "allGameButtons0",
     [](PlayRun& r) {
         r.Tap("btnPlay");
         r.Wait(0.5);
         for (const char* column : {"Buttons0", "Buttons3", "Buttons3"}) {
             r.Tap(column);
             r.Wait(1.6);
         }
     }},
    {"TicTacToe", "allGameButtons1",
     [](PlayRun& r) {
         r.Tap("btnPlay");
         r.Wait(1);
         for (const char* cell : {"Cells0", "Cells4"}) {
             r.Tap(cell);
             r.Wait(0.8);
         }
     }},
    {"CodeBreaking", "allGameButtons2",
     [](PlayRun& r) {
         for (const char* wheel : {"btnUpper0", "btnUpper1", "btnUpper2", "btnUpper3", "btnUpper0"}) r.Tap(wheel);
         r.Tap("btnSubmit");
         r.Wait(1);
     }},
    {"PaintMaze", "allGameButtons3",
     [](PlayRun& r) {
         r.Tap("TapToPlay");
         r.Wait(0.2);
         r.Step("swipe", [](SceneDriver& d) { d.Swipe({340, 900}, {740, 900}, 1); });
         r.Wait(0.3);
         r.Step("key up", [](SceneDriver& d) { d.Key(KeyCode::Up); });
         r.Wait(1.5);
     }},
    {"FallingBall", "allGameButtons4",
     [](PlayRun& r) {
         r.Tap("tapToPlayButton");
         r.Step("steer right", [](SceneDriver& d) { d.HoldAxis(1, 1.2); });
         r.Step("steer left", [](SceneDriver& d) { d.HoldAxis(-1, 1.2); });
         r.Wait(1);
     }},
};

struct Recording {
    std::vector<uint64_t> hashes;
    std::vector<std::string> steps;
    long partialFrames = 0;
};

// Each run is over before the next starts, so the two never share anything of the process.
Recording Record(const Play& play, bool changedAreasOnly) {
    PlayRun run(changedAreasOnly, play.card != nullptr);
    run.Step("menu", [](SceneDriver& d) { d.LoadScene(0); });
    if (play.card) {
        run.Wait(0.5);
        run.Tap(play.card);
        run.Wait(2);
    }
    play.play(run);
    if (play.card) {
        run.Tap("btnHome");
        run.Wait(1.5);
    }
    return {run.hashes, run.steps, run.partialFrames};
}

class ChangedAreas : public ::testing::TestWithParam<Play> {};

TEST_P(ChangedAreas, EveryFrameMatchesTheWholeFrame) {
    Recording areas = Record(GetParam(), true);
    Recording whole = Record(GetParam(), false);
    ASSERT_EQ(areas.hashes.size(), whole.hashes.size());
    int reported = 0;
    for (size_t i = 0; i < areas.hashes.size() && reported < 5; ++i)
        if (areas.hashes[i] != whole.hashes[i]) {
            ADD_FAILURE() << "frame " << i << " (" << whole.steps[i] << ") differs from the frame drawn whole";
            ++reported;
        }
    // Were they all drawn whole, nothing was compared (a moving 3D camera redraws most frames whole).
    EXPECT_GT(areas.partialFrames, static_cast<long>(areas.hashes.size() / 10)) << areas.hashes.size() << " frames";
    EXPECT_EQ(whole.partialFrames, 0);
}

INSTANTIATE_TEST_SUITE_P(Scenes, ChangedAreas, ::testing::ValuesIn(kPlays), [](const auto& info) { return info.param.name; });

}  // namespace
