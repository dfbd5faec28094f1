#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "platform/render/newest_window.h"
#include "platform/render/renderer.h"
#include "platform/runtime/runtime.h"
#include "platform/ui/ui_builder.h"

using namespace platform;

namespace {

// A card of new pictures and words: each needs a texture of its own.
void BuildCard(Engine& engine) {
    SceneObject* canvas = ui::CreateCanvas(engine, "Canvas")->gameObject();
    ui::CreatePanel("panel", canvas, ui::palette::panel, 0, 0, 860, 1200);
    ui::CreateImage("disc", canvas, Sprite{SpriteShape::Circle}, ui::palette::primary, -200, 300, 180, 180);
    ui::CreateImage("ring", canvas, Sprite{SpriteShape::Ring}, ui::palette::secondary, 200, 300, 160, 160);
    ui::CreateIconButton("gear", canvas, SpriteShape::Gear, ui::palette::secondary, 0, -300, 140);
    ui::CreateText("title", canvas, "Ready", 90, Color(1, 1, 1, 1), 0, 0, 700, 140);
    ui::CreateText("line", canvas, "a few words below", 40, Color(1, 1, 1, 1), 0, -120, 700, 80);
}

RuntimeOptions HeadlessWindow() {
    static int runs = 0;
    RuntimeOptions options;
    options.headless = true;
    options.dataDir = std::filesystem::temp_directory_path() /
                      ("pastime-new-textures-" + std::to_string(::getpid()) + "-" + std::to_string(runs++));
    return options;
}

// A few lines of words, each a texture of its own.
void BuildLines(Engine& engine) {
    SceneObject* canvas = ui::CreateCanvas(engine, "Canvas")->gameObject();
    for (int i = 0; i < 4; ++i)
        ui::CreateText("line" + std::to_string(i), canvas, "line " + std::to_string(i), 50, Color(1, 1, 1, 1), 0, 300 - 150.0f * i, 700, 100);
}

struct CardRun {
    explicit CardRun(std::optional<double> budget, void (*build)(Engine&) = BuildCard) : options(HeadlessWindow()), runtime(options) {
        runtime.CaptureFrames(true);
        runtime.LimitNewTexturesPerFrame(budget);
        build(runtime.engine);
    }
    // Frames of no game time until one is drawn; how many it took.
    int FramesUntilDrawn() {
        const uint64_t before = runtime.DrawnFrames();
        int frames = 0;
        while (runtime.DrawnFrames() == before && frames < 100) {
            runtime.Tick(0.0);
            ++frames;
        }
        return frames;
    }
    ~CardRun() {
        runtime.engine.settings = Settings();  // nothing left to save where the folder was
        std::error_code ignored;
        std::filesystem::remove_all(options.dataDir, ignored);
    }
    RuntimeOptions options;
    Runtime runtime;
};

// With no time to spare, a frame makes one new texture and is not drawn until all it shows are made;
// the frame then drawn is the one drawn without a limit, pixel for pixel, and what was shown stays on
// the window while a new picture is made.
TEST(NewTexturesPerFrame, AFrameWaitsForItsPicturesAndThenDrawsThemAll) {
    CardRun unlimited(std::nullopt), tight(0.0);
    EXPECT_EQ(unlimited.FramesUntilDrawn(), 1);
    const int frames = tight.FramesUntilDrawn();
    EXPECT_GT(frames, 4);  // one texture a frame: the backdrop, panel, disc, ring, gear, words
    ASSERT_NE(tight.runtime.LastFrame(), nullptr);
    EXPECT_EQ(tight.runtime.LastFrame()->argb, unlimited.runtime.LastFrame()->argb);
    EXPECT_EQ(tight.FramesUntilDrawn(), 1);  // nothing new: drawn at once

    const FramePixels shown = *tight.runtime.LastFrame();
    SceneObject* canvas = tight.runtime.engine.Find("Canvas");
    ASSERT_NE(canvas, nullptr);
    ui::CreateText("more", canvas, "one more line", 44, Color(1, 1, 1, 1), 0, -200, 700, 80);
    ui::CreateText("again", canvas, "and another", 44, Color(1, 1, 1, 1), 0, -280, 700, 80);
    tight.runtime.Tick(0.0);
    EXPECT_EQ(tight.runtime.LastFrame()->argb, shown.argb);  // left as it was
    EXPECT_GE(tight.FramesUntilDrawn(), 1);
    EXPECT_NE(tight.runtime.LastFrame()->argb, shown.argb);
}

// With no time to spare every frame still makes one new texture: a picture of a few new words is
// drawn within as many frames as it has words, long before a frame takes what it needs by force.
TEST(NewTexturesPerFrame, EveryFrameMakesOneNewTextureWhateverTheBudget) {
    CardRun tight(0.0, BuildLines);
    const int frames = tight.FramesUntilDrawn();
    EXPECT_LE(frames, 4);
}

// A window of a new size shows nothing of the last frame, so the first frame at that size is drawn
// whatever the budget, even when only one frame was drawn before.
TEST(NewTexturesPerFrame, TheFirstFrameAfterAResizeIsDrawn) {
    CardRun tight(0.0, BuildLines);
    SDL_Window* window = NewestWindow();
    ASSERT_NE(window, nullptr);
    tight.FramesUntilDrawn();
    ASSERT_EQ(tight.runtime.DrawnFrames(), 1u);
    SDL_SetWindowSize(window, 450, 800);  // a new canvas scale: every word needs a new texture
    tight.runtime.Tick(0.0);
    EXPECT_EQ(tight.runtime.DrawnFrames(), 2u);
}

// However many new things a picture holds, it is shown within a few frames, all of it.
TEST(NewTexturesPerFrame, APictureOfManyNewThingsIsShownWithinAFewFrames) {
    CardRun unlimited(std::nullopt), tight(0.0);
    for (CardRun* run : {&unlimited, &tight}) {
        SceneObject* canvas = run->runtime.engine.Find("Canvas");
        ASSERT_NE(canvas, nullptr);
        for (int i = 0; i < 24; ++i)
            ui::CreateText("word" + std::to_string(i), canvas, "word " + std::to_string(i), 30, Color(1, 1, 1, 1), -300 + 200.0f * (i % 4),
                           -500 - 40.0f * (i / 4), 180, 40);
    }
    EXPECT_EQ(unlimited.FramesUntilDrawn(), 1);
    EXPECT_LE(tight.FramesUntilDrawn(), 9);
    EXPECT_EQ(tight.runtime.LastFrame()->argb, unlimited.runtime.LastFrame()->argb);
}

// One picture too large for a short frame: painted a band at a time over several frames, and shown
// only once it is whole, the very picture a frame without a limit draws at once.
TEST(NewTexturesPerFrame, ALargePictureIsMadeOverSeveralFramesAndShownWhole) {
    auto buildStar = [](Engine& engine) {
        SceneObject* canvas = ui::CreateCanvas(engine, "Canvas")->gameObject();
        ui::CreateImage("star", canvas, Sprite{SpriteShape::Star}, ui::palette::primary, 0, 0, 1000, 1000);
    };
    CardRun unlimited(std::nullopt, buildStar), tight(0.0, buildStar);
    EXPECT_EQ(unlimited.FramesUntilDrawn(), 1);
    EXPECT_GT(tight.FramesUntilDrawn(), 3);
    ASSERT_NE(tight.runtime.LastFrame(), nullptr);
    EXPECT_EQ(tight.runtime.LastFrame()->argb, unlimited.runtime.LastFrame()->argb);
}

}  // namespace
