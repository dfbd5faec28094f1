#include <gtest/gtest.h>

#include <memory>
#include <numeric>
#include <optional>
#include <string>
#include <vector>

#include "platform/ads/scripted_ad_service.h"
#include "platform/core/engine.h"
#include "platform/device/device.h"
#include "platform/testing/scene_driver.h"
#include "platform/ui/canvas.h"
#include "platform/ui/controls.h"
#include "shell/google_ad_manager.h"
#include "shell/testing/window_shapes.h"
#include "tic_tac_toe/tic_tac_toe.h"
#include "tic_tac_toe/tic_tac_toe_layout.h"
#include "tic_tac_toe/tic_tac_toe_scene.h"
#include "tic_tac_toe/tic_tac_toe_ui.h"

namespace {

using namespace platform;
using tic_tac_toe::Grid;

constexpr int32_t E = tic_tac_toe::kEmpty;
constexpr int32_t H = tic_tac_toe::kHuman;
constexpr int32_t A = tic_tac_toe::kAi;

// The build's scene list with tic-tac-toe in its place; the menu holds an advertising manager
// served by a scripted service.
class TicTacToeScene : public ::testing::Test {
protected:
    // The order of registration sets the build index: Menu is 0, which HomeCallBack loads.
    void Register(Engine& engine) {
        engine.scenes.AddScene("Menu", [ads = ads](Engine& e) {
            // Returning to the menu runs this builder again; an existing manager is kept instead
            // of adding a second.
            if (GoogleAdManager::Instance.Get(e)) return;
            e.CreateObject("GoogleAdManager")->AddComponent<GoogleAdManager>()->service = ads;
        });
        for (const char* name : {"FourInARow", "TicTakToe", "UnlockPuzzle", "PaintMaze", "Plummet"}) {
            // Only the scene under test has content; the other names are empty scenes that hold
            // their places in the list.
            if (std::string(name) == "TicTakToe") engine.scenes.AddScene(name, BuildTicTacToeScene);
            else engine.scenes.AddScene(name, [](Engine&) {});
        }
    }

    TicTacToe& Game() { return *TicTacToe::Instance.Get(driver.GetEngine()); }
    // Cell 5 is Board[1][2], the same row-major numbering as the object names Cells0 to Cells8.
    int32_t At(int k) { return Game().Board[k / 3][k % 3]; }
    // A failed ASSERT leaves only this helper, not the calling test, which goes on with the
    // failure recorded.
    void TapCell(int k) { ASSERT_TRUE(driver.Tap("Cells" + std::to_string(k))); }
    std::string TextOf(const std::string& name) { return driver.TextOf(name).value_or("<none>"); }
    // Looks at the whole parent chain, so an object under a hidden panel counts as inactive, as
    // does a missing one.
    bool IsActive(const std::string& name) {
        SceneObject* object = driver.Find(name);
        return object && object->activeInHierarchy();
    }

    // The frames after loading let the scene's components start before a test touches them.
    void OpenScene() {
        driver.LoadScene("TicTakToe");
        driver.Frames(2);
    }
    void StartPlay() {
        OpenScene();
        ASSERT_TRUE(driver.Tap("btnPlay"));
    }
    void PlayAgain() { ASSERT_TRUE(driver.Tap("btnPlayAgain")); }

    // Steps until the player may move: the opener decided and the computer's reply made.
    void WaitForPlayersTurn() {
        // Both conditions are needed, because the player value alone does not tell whether the
        // opening pause is over. The limit of 300 frames turns a game that never gets there into a
        // failed assertion instead of an endless loop.
        for (int frame = 0; frame < 300 && (Game().Player() != H || Game().IsOpening()); ++frame) driver.Frames(1);
        ASSERT_EQ(Game().Player(), H);
        ASSERT_FALSE(Game().IsOpening());
    }

    // Sets up a position and plays the player's last move into it.
    void FinishFrom(const Grid& position, int lastMove) {
        // Waiting comes first: a position written during the opening or the computer's turn could
        // be changed by the pending move, and the tap would be ignored.
        WaitForPlayersTurn();
        Game().Board = position;
        TapCell(lastMove);
    }
    void WinAsPlayer() {
        // Cell 2 completes row 0. The result is checked without a wait, so it has to be set within
        // the tap itself.
        FinishFrom({{{H, H, E}, {A, A, E}, {E, E, E}}}, 2);
        ASSERT_EQ(TicTacToe::ThisLaunch(driver.GetEngine()).previousWinState, 1);
    }
    // The player leaves row 0 open; the computer completes it at any depth.
    void LoseAsPlayer() {
        // Cell 8 completes nothing for the player, and the computer then takes cell 2. The wait
        // covers its pause before moving.
        FinishFrom({{{A, A, E}, {H, H, E}, {E, E, E}}}, 8);
        driver.Wait(0.4);
        ASSERT_EQ(TicTacToe::ThisLaunch(driver.GetEngine()).previousWinState, 2);
    }

    // Sums over all ads created so far, since showing is counted per ad object.
    int InterstitialsShown() {
        return std::accumulate(ads->interstitials.begin(), ads->interstitials.end(), 0,
                               [](int sum, const auto& ad) { return sum + ad->showCalls; });
    }

    std::shared_ptr<ScriptedAdService> ads = std::make_shared<ScriptedAdService>();
    // No window: the tests set the visible canvas of the shape they need, which a window would reset.
    static RuntimeOptions Options() {
        RuntimeOptions options = SceneDriver::TestOptions();
        options.openWindow = false;
        return options;
    }
    SceneDriver driver{[this](Engine& engine) { Register(engine); }, Options()};
};

// Tries clicks in each state where the board must refuse them: before play, in the computer's
// turn, on taken cells, after the end and during the opening pause.
TEST_F(TicTacToeScene, BoardIgnoresClicksOutOfTurn) {
    OpenScene();
    // Before play the menu covers the board; the click handler itself refuses too.
    driver.Find("Cells4")->GetComponent<Button>()->onClick.Invoke();
    EXPECT_EQ(At(4), E);

    ASSERT_TRUE(driver.Tap("btnPlay"));
    TapCell(4);
    EXPECT_EQ(At(4), H);
    EXPECT_EQ(TextOf("txtTurn"), "Ai Turn.Please Wait");

    TapCell(8);  // the computer's turn
    EXPECT_EQ(At(8), E);
    driver.Wait(0.4);
    EXPECT_EQ(At(0), A);
    EXPECT_EQ(TextOf("txtTurn"), "Your Turn.Please Play");

    // Cell 4 holds the player's mark and cell 0 the computer's. Neither may be overwritten, and
    // the turn must not pass on either.
    for (int occupied : {4, 0}) {
        SCOPED_TRACE(occupied);
        Grid before = Game().Board;
        TapCell(occupied);
        driver.Wait(0.4);
        EXPECT_EQ(Game().Board, before);
        EXPECT_EQ(Game().Player(), H);
    }

    // The player makes the last move, so only the end of the game keeps the board shut.
    WinAsPlayer();
    // Cell 5 is empty in the winning position, so a refused click there cannot be put down to a
    // taken cell.
    Grid ended = Game().Board;
    TapCell(5);
    driver.Wait(0.4);
    EXPECT_EQ(Game().Board, ended);

    // The board is cleared at once but the computer opens the next game: a click in the opening
    // pause must not take its place.
    PlayAgain();
    // Halfway through the 1 s opening pause. The later wait of 0.9 s brings the total to 1.4 s,
    // past both the opening and the computer's first move.
    driver.Wait(0.5);
    TapCell(4);
    EXPECT_EQ(At(4), E);
    driver.Wait(0.9);
    EXPECT_EQ(At(0), A);
    TapCell(4);
    EXPECT_EQ(At(4), H);
}

// After a win or loss exactly one opener is accepted; after a draw either side may open, so that
// case lists both.
TEST_F(TicTacToeScene, LoserOpensTheNextGame) {
    struct Case {
        const char* name;
        Grid position;
        int lastMove;
        int32_t winState;
        std::vector<int32_t> openers;
    };
    const Case cases[] = {
        {"player wins", {{{H, H, E}, {A, A, E}, {E, E, E}}}, 2, 1, {A}},
        {"computer wins", {{{A, A, E}, {H, H, E}, {E, E, E}}}, 8, 2, {H}},
        {"draw", {{{H, A, H}, {H, A, A}, {A, H, E}}}, 8, 0, {H, A}},
    };
    // The cases share one engine, so each reloads the scene but inherits the last result of the
    // case before.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartPlay();
        FinishFrom(c.position, c.lastMove);
        driver.Wait(0.4);
        ASSERT_EQ(TicTacToe::ThisLaunch(driver.GetEngine()).previousWinState, c.winState);

        PlayAgain();
        // At 0.9 s the opening is still pending, though the board is already empty; 0.2 s later
        // the opener must be known.
        driver.Wait(0.9);
        EXPECT_TRUE(Game().IsOpening());
        EXPECT_EQ(Game().Board, Grid{});
        driver.Wait(0.2);
        int32_t opener = Game().Player();
        EXPECT_NE(std::find(c.openers.begin(), c.openers.end(), opener), c.openers.end()) << opener;
        EXPECT_EQ(TextOf("txtTurn"), opener == A ? "Ai Turn.Please Wait" : "Your Turn.Please Play");

        driver.Wait(0.4);
        Grid expected{};
        // A computer that opens on an empty board takes cell 0. If the player opens, the board
        // stays empty; in both cases it is then the player's turn.
        if (opener == A) expected[0][0] = A;
        EXPECT_EQ(Game().Board, expected);
        EXPECT_EQ(Game().Player(), H);
    }
}

// In the third case cell 0 completes row 0 and a diagonal at once, and the diagonal is the line
// expected on screen.
TEST_F(TicTacToeScene, GameOverShowsResultAndWinningLine) {
    struct Case {
        const char* name;
        Grid position;
        int lastMove;
        const char* result;
        std::optional<std::string> line;
        int vibrations;  // with the vibration switch on: the board game's and, after a win, the screen's own
    };
    const Case cases[] = {
        {"column 0", {{{H, A, E}, {H, A, E}, {E, E, E}}}, 6, "You Win", "VerticalUp", 2},
        {"diagonal [0,2]-[2,0]", {{{A, A, H}, {E, H, E}, {E, E, E}}}, 6, "You Win", "LeftDiagonal", 2},
        {"row 0 and diagonal", {{{E, H, H}, {A, H, A}, {E, A, H}}}, 0, "You Win", "RightDiagonal", 2},
        {"computer's row", {{{A, A, E}, {H, H, E}, {E, E, E}}}, 8, "AI Win", "HorizontalUp", 2},
        {"draw", {{{H, A, H}, {H, A, A}, {A, H, E}}}, 8, "Draw", std::nullopt, 1},
    };
    const char* lines[] = {"VerticalMiddle", "VerticalUp", "VerticalDown", "HorizontalMiddle",
                           "HorizontalUp", "HorizontalDown", "RightDiagonal", "LeftDiagonal"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartPlay();
        // The counter belongs to the engine and keeps growing over the cases, so only the
        // difference is compared.
        int vibrationsBefore = driver.GetEngine().Extension<Handheld>().VibrationCount();
        FinishFrom(c.position, c.lastMove);
        driver.Wait(0.4);

        EXPECT_EQ(TextOf("txtWinner"), c.result);
        EXPECT_TRUE(IsActive("txtWinner"));
        EXPECT_FALSE(IsActive("txtTurn"));
        EXPECT_TRUE(IsActive("gameOverButtons"));
        EXPECT_EQ(driver.GetEngine().Extension<Handheld>().VibrationCount() - vibrationsBefore, c.vibrations);
        // An empty optional equals no name, so after a draw all eight lines must be hidden;
        // otherwise exactly the expected one is visible.
        for (const char* line : lines) EXPECT_EQ(IsActive(line), c.line == line) << line;

        if (c.line) {
            Transform* picture = driver.Find(*c.line)->transform();
            // The line takes 1 s to grow and has had at most 0.4 s; the further wait of 1 s
            // completes it.
            EXPECT_LT(picture->localScale.x, 1.0f);  // still growing sideways
            driver.Wait(1.0);
            EXPECT_FLOAT_EQ(picture->localScale.x, 1.0f);
            PlayAgain();
            driver.Frames(1);
            EXPECT_FALSE(IsActive(*c.line));
            EXPECT_FALSE(IsActive("gameOverButtons"));
            EXPECT_TRUE(IsActive("txtTurn"));
        }
    }
}

// Bars are measured at 0.2 s and 1.2 s around a growth of 1 s. One frame after Play Again they
// must be near zero, which shows a restart and not bars left at full height.
TEST_F(TicTacToeScene, BorderLinesRegrowAtEveryStart) {
    StartPlay();
    std::vector<Handle<Image>> borders = TicTacToeUI::Instance.Get(driver.GetEngine())->borderImages;
    ASSERT_EQ(borders.size(), 4u);
    auto heights = [&] {
        std::vector<float> result;
        for (auto& border : borders) result.push_back(border->transform()->localScale.y);
        return result;
    };
    driver.Wait(0.2);
    for (float y : heights()) EXPECT_LT(y, 1.0f);
    driver.Wait(1.0);
    for (float y : heights()) EXPECT_FLOAT_EQ(y, 1.0f);

    WinAsPlayer();
    PlayAgain();
    driver.Frames(1);
    for (float y : heights()) EXPECT_LT(y, 0.1f);
}

TEST_F(TicTacToeScene, InterstitialAfterEverySecondFinishedGameAcrossVisits) {
    // The menu is visited first because its builder creates the advertising manager; without it no
    // ad could be shown.
    driver.LoadScene(0);
    driver.Frames(2);
    ASSERT_TRUE(GoogleAdManager::Instance.Get(driver.GetEngine()));
    // Makes an ad ready before the tap, so a missing ad means that the game chose not to show one.
    // An ad that did open is closed before play continues.
    auto playAgainWithAdReady = [&] {
        if (!ads->LastInterstitial().IsLoaded()) ads->LastInterstitial().CompleteLoad();
        PlayAgain();
        if (ads->LastInterstitial().showing) ads->LastInterstitial().Close();
    };

    StartPlay();
    LoseAsPlayer();
    playAgainWithAdReady();
    EXPECT_EQ(InterstitialsShown(), 0) << "after game 1";

    // Home in the middle of the next game; an unfinished game is not counted.
    ASSERT_TRUE(driver.Tap("btnHome"));
    driver.Frames(2);
    EXPECT_EQ(driver.GetEngine().scenes.GetActiveScene().buildIndex, 0);

    StartPlay();
    // The count runs on from the first visit: game 2 shows the first ad, game 3 none, game 4 the
    // second.
    const int expectedShown[] = {1, 1, 2};  // after games 2, 3 and 4
    for (int shown : expectedShown) {
        LoseAsPlayer();
        playAgainWithAdReady();
        EXPECT_EQ(InterstitialsShown(), shown) << "after game " << TicTacToeUI::ThisLaunch(driver.GetEngine()).gameCount;
    }
    // Five games were begun but four finished, so the one left through Home was not counted.
    EXPECT_EQ(TicTacToeUI::ThisLaunch(driver.GetEngine()).gameCount, 4);
}

TEST_F(TicTacToeScene, ReloadKeepsLastResultAndResetsDepth) {
    StartPlay();
    WinAsPlayer();
    // Every new game draws its depth from 2 to 10; play on until one differs from the first game's.
    for (int round = 0; round < 10 && Game().Difficulty() == 10; ++round) {
        PlayAgain();
        WinAsPlayer();
    }
    ASSERT_NE(Game().Difficulty(), 10);
    EXPECT_GE(Game().Difficulty(), 2);

    ASSERT_TRUE(driver.Tap("BtnBackToMain"));
    driver.Frames(2);
    // Depth belongs to the component and is new after the reload, while previousWinState belongs
    // to the engine and survives it.
    EXPECT_EQ(Game().Difficulty(), 10);
    EXPECT_EQ(TicTacToe::ThisLaunch(driver.GetEngine()).previousWinState, 1);
    EXPECT_TRUE(IsActive("panelMenu"));
    EXPECT_FALSE(IsActive("txtTurn"));

    // The player opens the first game of a visit even though the player won the last one.
    ASSERT_TRUE(driver.Tap("btnPlay"));
    // Well beyond the opening pause and the computer's reply, so an empty board shows that the
    // computer is not going to open.
    driver.Wait(2.0);
    EXPECT_EQ(Game().Board, Grid{});
    EXPECT_EQ(TextOf("txtTurn"), "Your Turn.Please Play");
    TapCell(4);
    EXPECT_EQ(At(4), H);
}

using Layout = TicTacToeLayout::Shape;
// The layout the screen takes at each of kWindowShapes.
constexpr Layout kLayouts[] = {Layout::Column, Layout::Column, Layout::GrownColumn, Layout::Beside, Layout::Beside};

TEST_F(TicTacToeScene, WideWindowsGiveTheBoardTheHeightAndPutEverythingElseBesideItInsideTheScreen) {
    for (size_t i = 0; i < std::size(kWindowShapes); ++i) {
        const WindowShape& shape = kWindowShapes[i];
        SCOPED_TRACE(shape.name);
        CanvasArea::Of(driver.GetEngine()).visible = shape.visible;
        StartPlay();
        const auto* layout = driver.GetEngine().FindObjectOfType<TicTacToeLayout>();
        ASSERT_NE(layout, nullptr);
        EXPECT_EQ(static_cast<int>(layout->Current().shape), static_cast<int>(kLayouts[i]));
        WinAsPlayer();
        driver.Wait(1.5);
        ASSERT_TRUE(IsActive("btnPlayAgain"));

        const CanvasRect board = WorldRectOf(driver.Find("Board"));
        EXPECT_TRUE(Inside(board, shape.visible));
        if (kLayouts[i] == Layout::Column) EXPECT_FLOAT_EQ(board.width, 940);  // as built
        else if (kLayouts[i] == Layout::GrownColumn) EXPECT_GT(board.width, 1.15f * 940);
        else EXPECT_NEAR(board.height, shape.visible.height - 120, 1);  // bound by the height, within margins
        for (const char* name : {"TopBar", "txtWinner", "LegendYou", "LegendAi", "btnPlayAgain", "btnGameOverHome"}) {
            SCOPED_TRACE(name);
            const CanvasRect rect = WorldRectOf(driver.Find(name));
            EXPECT_TRUE(Inside(rect, shape.visible));
            EXPECT_FALSE(Overlap(rect, board));
        }
        // The winning line still lies across the board it was drawn for.
        EXPECT_TRUE(Inside(WorldRectOf(driver.Find("HorizontalUp")), board));
    }
}

// A window turned wide and back mid-game: the marks stay in their cells and the phone gets its board
// back exactly as built.
TEST_F(TicTacToeScene, AWindowThatChangesShapeLaysTheScreenOutAgain) {
    CanvasArea::Of(driver.GetEngine()).visible = kWindowShapes[0].visible;
    StartPlay();
    WaitForPlayersTurn();
    const CanvasRect phoneBoard = WorldRectOf(driver.Find("Board"));
    CanvasArea::Of(driver.GetEngine()).visible = kWindowShapes[3].visible;
    driver.Frames(1);
    const CanvasRect wideBoard = WorldRectOf(driver.Find("Board"));
    EXPECT_GT(wideBoard.width, 1.5f * phoneBoard.width);
    EXPECT_TRUE(Inside(WorldRectOf(driver.Find("Cells8")), wideBoard));
    EXPECT_TRUE(Inside(WorldRectOf(driver.Find("Cells0")), wideBoard));
    int free = 0;
    while (At(free) != E) ++free;
    TapCell(free);  // a tap on the grown board reaches its cell
    EXPECT_EQ(At(free), H);

    CanvasArea::Of(driver.GetEngine()).visible = kWindowShapes[0].visible;
    driver.Frames(1);
    const CanvasRect board = WorldRectOf(driver.Find("Board"));
    EXPECT_FLOAT_EQ(board.x, phoneBoard.x);
    EXPECT_FLOAT_EQ(board.y, phoneBoard.y);
    EXPECT_FLOAT_EQ(board.width, phoneBoard.width);
    EXPECT_FLOAT_EQ(WorldRectOf(driver.Find("txtTurn")).Center().x, 540);
}

}  // namespace
