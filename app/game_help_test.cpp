// Every game's help brings its first-time guide back, and the guide leaves the game as it found it.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "app/scene_list.h"
#include "code_breaking/main_game_contoller.h"
#include "falling_ball/game_manager.h"
#include "four_in_a_row/four_in_a_row.h"
#include "paint_maze/ground_piece.h"
#include "platform/core/engine.h"
#include "platform/testing/scene_driver.h"
#include "platform/ui/controls.h"
#include "shell/first_move_guide.h"
#include "shell/key_focus.h"
#include "shell/key_navigation.h"
#include "shell/panel_loading_bar.h"
#include "shell/shell_assets.h"
#include "tic_tac_toe/tic_tac_toe.h"

namespace {

using namespace platform;

template <typename Grid>
std::string Cells(const Grid& grid) {
    std::string cells;
    for (const auto& row : grid)
        for (const auto& cell : row) cells += std::to_string(cell) + ",";
    return cells;
}

struct HelpCase {
    const char* scene;
    int number;
    std::function<void(SceneDriver&)> toTheBoard;  // before the help opens
    const char* help;                              // the control that opens the game's help
    const char* showMe;
    std::function<void(SceneDriver&)> afterShowMe;  // what makes the board take a move, where it does not yet
    std::function<std::string(SceneDriver&)> state;  // what the guide must leave as it was
};

const HelpCase kCases[] = {
    {"FourInARow", 1, [](SceneDriver& d) { ASSERT_TRUE(d.Tap("btnPlay")); }, "btnGameHelp", "btnGameHelpShowMe", nullptr,
     [](SceneDriver& d) { return Cells(FourInARow::Instance.Get(d.GetEngine())->Board); }},
    {"TicTakToe", 2, [](SceneDriver& d) { ASSERT_TRUE(d.Tap("btnPlay")); }, "btnGameHelp", "btnGameHelpShowMe", nullptr,
     [](SceneDriver& d) { return Cells(TicTacToe::Instance.Get(d.GetEngine())->Board); }},
    {"UnlockPuzzle", 3, nullptr, "btnGameHelp", "btnGameHelpShowMe", nullptr,
     [](SceneDriver& d) {
         MainGameContoller* game = MainGameContoller::Instance.Get(d.GetEngine());
         std::string wheels = std::to_string(game->Guesses()) + ":";
         for (const auto& wheel : game->inputHandlderList) wheels += std::to_string(wheel->number);
         return wheels;
     }},
    {"PaintMaze", 4, [](SceneDriver& d) { ASSERT_TRUE(d.Tap("TapToPlay")); }, "btnHelp", "btnShowGuide", nullptr,
     [](SceneDriver& d) {
         int painted = 0;
         for (GroundPiece* piece : d.GetEngine().FindObjectsOfType<GroundPiece>()) painted += piece->isColored;
         return std::to_string(painted);
     }},
    // The falling ball's help is there before a round; its guide shows once the round starts.
    {"Plummet", 5, nullptr, "btnGameHelp", "btnGameHelpShowMe", [](SceneDriver& d) { ASSERT_TRUE(d.Tap("tapToPlayButton")); },
     [](SceneDriver& d) {
         const Plummet::GameManager* game = Plummet::GameManager::Instance.Get(d.GetEngine());
         return d.TextOf("healthText").value_or("?") + (game->isGameStarted ? " started" : "") + (game->isGameOver ? " over" : "");
     }},
};

// The game opened from the menu, as far as its board.
void Open(SceneDriver& driver, const HelpCase& c) {
    PanelLoadingBar::ThisLaunch(driver.GetEngine()).isGameLoaded = true;
    driver.LoadScene(0);
    driver.Frames(1);
    driver.LoadScene(c.number);
    driver.Frames(2);
    if (c.toTheBoard) c.toTheBoard(driver);
    driver.Wait(1.0);
}

// Names the case in gtest's output instead of dumping its bytes.
void PrintTo(const HelpCase& c, std::ostream* out) { *out << c.scene; }

// The games whose help is the top bar's "?" card (the paint maze has a help panel of its own).
std::vector<HelpCase> TopBarHelpCases() {
    std::vector<HelpCase> cases;
    for (const HelpCase& c : kCases)
        if (std::string(c.help) == "btnGameHelp") cases.push_back(c);
    return cases;
}

class GameHelpGuide : public ::testing::TestWithParam<HelpCase> {};
class TopBarHelp : public GameHelpGuide {};

TEST_P(GameHelpGuide, ShowMeBringsTheGuideBackAndSkippingItLeavesTheGameAsItWas) {
    const HelpCase& c = GetParam();
    SceneDriver driver([](Engine& e) {
        RegisterScenes(e);
        RegisterShellAssets(e.resources);
    });
    Engine& engine = driver.GetEngine();
    // The player has been through the guide once already: it shows only when asked for.
    const std::string done = FirstMoveGuide::DoneKey(c.scene);
    engine.settings.SetInt(done, 1);
    Open(driver, c);
    if (HasFatalFailure()) return;
    ASSERT_EQ(driver.Find("panelGuide"), nullptr);

    ASSERT_TRUE(driver.Tap(c.help));
    driver.Wait(1.0);
    ASSERT_TRUE(driver.Tap(c.showMe));
    if (c.afterShowMe) c.afterShowMe(driver);
    if (HasFatalFailure()) return;
    driver.Wait(1.0);
    const std::string before = c.state(driver);
    ASSERT_NE(driver.Find("panelGuide"), nullptr) << "the guide shows again";

    ASSERT_TRUE(driver.Tap("btnSkipGuide"));
    driver.Frames(2);
    EXPECT_EQ(driver.Find("panelGuide"), nullptr);
    EXPECT_EQ(c.state(driver), before);
    EXPECT_EQ(engine.settings.GetInt(done, 0), 1) << "the guide stays done";
}

// The "?" is a control like any other: a key press reaches it as a tap would, and the back key closes
// its card without leaving the game.
TEST_P(TopBarHelp, TheHelpCardOpensByKeyAndTheBackKeyClosesIt) {
    const HelpCase& c = GetParam();
    SceneDriver driver([](Engine& e) {
        RegisterScenes(e);
        RegisterShellAssets(e.resources);
    });
    Engine& engine = driver.GetEngine();
    Open(driver, c);
    if (HasFatalFailure()) return;
    SceneObject* help = driver.Find(c.help);
    ASSERT_NE(help, nullptr);
    const std::vector<Selectable*> reachable = KeyNavigation::Reachable(engine);
    EXPECT_NE(std::find(reachable.begin(), reachable.end(), help->GetComponent<Button>()), reachable.end())
        << "the keys' focus goes through the \"?\" with the other controls";
    ASSERT_TRUE(PressLikeTap(engine, help->GetComponent<Button>()));
    driver.Wait(0.5);
    ASSERT_NE(driver.Find("panelGameHelp"), nullptr);
    EXPECT_FALSE(ReachableByTap(engine, help->GetComponent<Button>())) << "the card covers the bar";
    const int scene = engine.scenes.GetActiveScene().buildIndex;
    driver.Key(KeyCode::Escape);
    driver.Wait(1.5);
    EXPECT_EQ(driver.Find("panelGameHelp"), nullptr);
    EXPECT_EQ(engine.scenes.GetActiveScene().buildIndex, scene) << "the back key closed the card, not the game";
}

std::string SceneName(const ::testing::TestParamInfo<HelpCase>& info) { return info.param.scene; }
INSTANTIATE_TEST_SUITE_P(Games, GameHelpGuide, ::testing::ValuesIn(kCases), SceneName);
INSTANTIATE_TEST_SUITE_P(Games, TopBarHelp, ::testing::ValuesIn(TopBarHelpCases()), SceneName);

}  // namespace
