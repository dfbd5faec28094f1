// The keyboard's focus over the menus, panels and dialogs of the real scenes: Tab goes round every
// control a tap could reach, and Enter or Space presses the one the focus is on.

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "app/scene_list.h"
#include "falling_ball/game_manager.h"
#include "paint_maze/ball.h"
#include "platform/core/engine.h"
#include "platform/testing/scene_driver.h"
#include "shell/key_navigation.h"
#include "shell/keyboard_grid.h"

namespace {

using namespace platform;

class KeyFocusScreens : public ::testing::Test {
protected:
    std::unique_ptr<SceneDriver> driver = std::make_unique<SceneDriver>(RegisterScenes);
    Engine& engine = driver->GetEngine();

    std::string FocusedName() {
        auto* navigation = engine.FindObjectOfType<KeyNavigation>();
        Selectable* focused = navigation ? navigation->Focused() : nullptr;
        return focused ? focused->gameObject()->name : "";
    }
    std::set<std::string> ReachableNames() {
        std::set<std::string> names;
        for (Selectable* control : KeyNavigation::Reachable(engine)) names.insert(control->gameObject()->name);
        return names;
    }
    // Tabs once round the screen (and a board's stop, if the screen has a board): the controls the
    // focus was on.
    std::set<std::string> TabRound() {
        std::set<std::string> visited;
        const size_t count = KeyNavigation::Reachable(engine).size();
        for (size_t i = 0; i <= count; ++i) {
            driver->Key(KeyCode::Tab);
            if (!FocusedName().empty()) visited.insert(FocusedName());
        }
        return visited;
    }
    // Tabs until the focus is on the named control; false when a whole round never reaches it.
    bool FocusOn(const std::string& name) {
        for (size_t i = 0; i <= KeyNavigation::Reachable(engine).size() + 1; ++i) {
            if (FocusedName() == name) return true;
            driver->Key(KeyCode::Tab);
        }
        return false;
    }
    // The focus goes round exactly the controls a tap could reach, and they include the named ones.
    void ExpectRoundOf(std::initializer_list<const char*> names) {
        const std::set<std::string> reachable = ReachableNames();
        for (const char* name : names) EXPECT_TRUE(reachable.count(name)) << name << " is out of the keys' reach";
        EXPECT_EQ(TabRound(), reachable);
    }
    void Open(const std::string& control) {
        ASSERT_TRUE(FocusOn(control)) << control;
        driver->Key(KeyCode::Return);
        driver->Wait(1);
    }
};

TEST_F(KeyFocusScreens, TheMenuItsPanelsAndItsCards) {
    driver->LoadScene(0);
    driver->Wait(11);
    EXPECT_EQ(driver->Find("KeyFocus"), nullptr) << "no ring before a key";
    driver->Key(KeyCode::Down);
    EXPECT_NE(FocusedName(), "") << "the first key shows the focus";
    EXPECT_NE(driver->Find("KeyFocus"), nullptr);
    ExpectRoundOf({"btnStatistics", "btnSetting", "allGameButtons0", "allGameButtons1", "allGameButtons2",
                   "allGameButtons3", "allGameButtons4"});

    // Shift+Tab goes back the way Tab came.
    ASSERT_TRUE(FocusOn("btnSetting"));
    driver->Key(KeyCode::Tab);
    driver->Key(KeyCode::ShiftTab);
    EXPECT_EQ(FocusedName(), "btnSetting");

    // The settings panel: the focus moves into it, each switch flips on Enter and on Space.
    Open("btnSetting");
    EXPECT_TRUE(driver->Find("toggleSound")) << "the panel is open";
    EXPECT_NE(FocusedName(), "btnSetting") << "the panel took the focus";
    ExpectRoundOf({"toggleSound", "toggleVibration", "toggleReducedMotion", "toggleColourShapes", "btnCross"});
    EXPECT_EQ(ReachableNames().count("allGameButtons0"), 0u) << "the panel covers the cards";
    EXPECT_EQ(ReachableNames().count("btnStatistics"), 0u) << "and the statistics button";
    ASSERT_TRUE(FocusOn("toggleSound"));
    auto* sound = driver->Find("toggleSound")->GetComponent<Toggle>();
    const bool was = sound->isOn();
    driver->Key(KeyCode::Return);
    EXPECT_EQ(sound->isOn(), !was);
    driver->Key(KeyCode::Space);
    EXPECT_EQ(sound->isOn(), was);
    driver->Key(KeyCode::Escape);
    driver->Wait(1);
    EXPECT_TRUE(ReachableNames().count("allGameButtons0")) << "Escape closes the panel as its cross does";
    EXPECT_EQ(FocusedName(), "btnSetting") << "the focus goes back to the control that opened the panel";

    // The statistics panel, closed by its own button: the focus goes back to the button that opened it.
    Open("btnStatistics");
    ExpectRoundOf({"btnCloseStatistics"});
    Open("btnCloseStatistics");
    EXPECT_TRUE(ReachableNames().count("btnSetting"));
    EXPECT_EQ(FocusedName(), "btnStatistics");
    Open("btnSetting");
    Open("btnCross");
    EXPECT_EQ(FocusedName(), "btnSetting");

    // A pointer press hides the ring; the next key brings it back.
    driver->TapAt({540, 1000});
    EXPECT_EQ(FocusedName(), "");
    driver->Key(KeyCode::Tab);
    EXPECT_NE(FocusedName(), "");

    Open("allGameButtons0");
    driver->Wait(1);
    EXPECT_NE(driver->Find("btnPlay"), nullptr) << "Enter on the card opens four in a row";
}

TEST_F(KeyFocusScreens, FourInARowChoicesBesideTheBoardAndItsOwnKeys) {
    driver->LoadScene("FourInARow");
    driver->Wait(1);
    driver->Key(KeyCode::Tab);
    ExpectRoundOf({"btnPlay", "btnHome"});
    Open("btnPlay");
    // The board takes the arrows and Enter: the menus' focus steps aside for the column ring.
    EXPECT_EQ(FocusedName(), "");
    driver->Key(KeyCode::Right);
    auto* grid = engine.FindObjectOfType<KeyboardGrid>();
    ASSERT_NE(grid, nullptr);
    EXPECT_TRUE(grid->FocusShown());
    EXPECT_EQ(FocusedName(), "");
    // Tab leads from the board to the controls beside it (the columns are no stops of their own),
    // and the board waits while the focus is there.
    driver->Key(KeyCode::Tab);
    EXPECT_NE(FocusedName(), "");
    EXPECT_FALSE(grid->FocusShown());
    ExpectRoundOf({"btnDifficulty", "btnOpenColorDrawer", "btnHome"});
    EXPECT_EQ(ReachableNames().count("Buttons0"), 0u);
    ASSERT_TRUE(FocusOn("btnHome"));
    driver->Key(KeyCode::ShiftTab);
    driver->Key(KeyCode::Tab);
    EXPECT_EQ(FocusedName(), "btnHome");

    Open("btnDifficulty");
    ExpectRoundOf({"btnEasy", "btnMedium", "btnHard", "btnCloseDifficulty"});
    Open("btnEasy");
    EXPECT_EQ(FocusedName(), "") << "the panel closed: the board has the keys again";
    EXPECT_EQ(driver->Find("btnDifficulty")->FindChild("Text")->GetComponent<Text>()->text, "Level: Easy");
    ASSERT_TRUE(FocusOn("btnOpenColorDrawer"));
    driver->Key(KeyCode::Space);
    driver->Wait(1);
    ExpectRoundOf({"btnCloseColorDrawer", "colorBtns0"});
    EXPECT_EQ(ReachableNames().count("btnCloseColorDrawerL"), 0u) << "a tap-outside catcher is no stop";
    Open("btnCloseColorDrawer");
    EXPECT_EQ(ReachableNames().count("btnCloseColorDrawer"), 0u);
}

TEST_F(KeyFocusScreens, PaintMazeStartScreenLevelMapAndTapToPlay) {
    driver->LoadScene("PaintMaze");
    driver->Wait(2);
    driver->Key(KeyCode::Tab);
    ExpectRoundOf({"TapToPlay", "btnLevels", "btnDailyMaze", "btnRestart", "btnHome"});
    // Enter on Levels opens the map and does not also start the level.
    Open("btnLevels");
    EXPECT_TRUE(ReachableNames().count("btnCloseLevelMap"));
    EXPECT_TRUE(ReachableNames().count("btnMapLevel0"));
    Ball* ball = Ball::instance.Get(engine);
    ASSERT_NE(ball, nullptr);
    EXPECT_FALSE(ball->isGameStarted);
    Open("btnCloseLevelMap");
    Open("TapToPlay");
    EXPECT_TRUE(ball->isGameStarted);
    // The arrows roll the ball now: no focus among the bar's buttons.
    EXPECT_EQ(FocusedName(), "");
}

TEST_F(KeyFocusScreens, FallingBallStartsAndPlaysAgainByKeys) {
    driver->LoadScene("Plummet");
    driver->Wait(1);
    driver->Key(KeyCode::Tab);
    ExpectRoundOf({"tapToPlayButton", "mute", "btnHome"});
    Open("tapToPlayButton");
    Plummet::GameManager* game = Plummet::GameManager::Instance.Get(engine);
    ASSERT_NE(game, nullptr);
    EXPECT_TRUE(game->isGameStarted);
    EXPECT_EQ(FocusedName(), "") << "the arrows steer";
    game->GameOver();
    driver->Wait(1);
    ExpectRoundOf({"btnPlayAgain"});
    Open("btnPlayAgain");
    EXPECT_NE(driver->Find("tapToPlayButton"), nullptr) << "played again";
}

}  // namespace
