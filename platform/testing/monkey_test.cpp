/*
 * Lets the monkey loose on a tiny two-scene game and checks its report for a game that asks to
 * quit and for one that throws. One 900 by 1600 button dominates each scene, so random taps soon
 * lead from Home into Game and set off the chosen ending there. Both cases use the monkey seed 5.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/core/engine.h"
#include "platform/device/device.h"
#include "platform/testing/monkey.h"
#include "platform/ui/controls.h"
#include "platform/ui/ui_builder.h"

using namespace platform;

namespace {

// Scene 0 has one large button into scene 1, whose one large button does what the case asks:
// ask the app to quit, or throw.
struct MonkeyRun : ::testing::Test {
    // Keeps the seed and temporary directory of the test options and only turns the window off, as
    // no case here takes a screenshot.
    static RuntimeOptions WithoutWindow() {
        RuntimeOptions options = SceneDriver::TestOptions();
        options.openWindow = false;
        return options;
    }
    void Register(Engine& engine, bool throws) {
        engine.scenes.AddScene("Home", [](Engine& e) {
            SceneObject* canvas = ui::CreateCanvas(e, "Canvas")->gameObject();
            Button* go = ui::CreateButton("btnGo", canvas, "Go", ui::palette::primary, 0, 0, 900, 1600, 60);
            // Index 1 is Game because it is registered second.
            go->onClick.AddListener(go, [&e] { e.scenes.LoadScene(1); });
        });
        // The flag is captured by value, since the builder runs when the scene loads, after
        // Register has returned.
        engine.scenes.AddScene("Game", [throws](Engine& e) {
            SceneObject* canvas = ui::CreateCanvas(e, "Canvas")->gameObject();
            Button* end = ui::CreateButton("btnEnd", canvas, "End", ui::palette::primary, 0, 0, 900, 1600, 60);
            end->onClick.AddListener(end, [throws, &e] {
                if (throws) throw std::runtime_error("the game broke");
                e.Extension<Application>().Quit();
            });
        });
    }
};

TEST_F(MonkeyRun, AQuitRequestIsHeldBackAndTheRunGoesOnFromSceneZero) {
    SceneDriver driver{[this](Engine& engine) { Register(engine, false); }, WithoutWindow()};
    driver.LoadScene(0);
    MonkeyReport report = Monkey(driver, 5).Play(200);
    EXPECT_EQ(report.failure, "");
    EXPECT_EQ(report.events, 200);
    // A second held-back quit needs another way through Home into Game, so more than one proves
    // that the run went on.
    EXPECT_GT(report.quitsHeldBack, 1);
    EXPECT_FALSE(driver.GetEngine().Extension<Application>().QuitRequested());
    EXPECT_EQ(report.scenes, (std::set<std::string>{"Home", "Game"}));
    // The observer must have seen each tick the engine counted; the scene loads add none.
    EXPECT_EQ(report.frames, driver.GetEngine().clock.frameCount);
    EXPECT_NE(report.Summary().find("monkey: 200 events, "), std::string::npos);
}

TEST_F(MonkeyRun, AnEventThatThrowsEndsTheRunAsAFailure) {
    SceneDriver driver{[this](Engine& engine) { Register(engine, true); }, WithoutWindow()};
    driver.LoadScene(0);
    MonkeyReport report = Monkey(driver, 5).Play(400);
    // The exception leaves the loop before the count is raised, so the total falls short.
    EXPECT_LT(report.events, 400);
    EXPECT_EQ(report.failure, "an event threw: the game broke");
    EXPECT_NE(report.Summary().find("FAILED: an event threw: the game broke"), std::string::npos);
}

}  // namespace
