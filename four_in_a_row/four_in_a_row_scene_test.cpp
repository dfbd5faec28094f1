/*
 * Runs the four-in-a-row scene in an engine without a player: a scene driver loads it, taps its
 * controls by name or position and steps time, and the tests then read the grid, the piece
 * objects, the texts, the playing voices and the settings. Many tests start play and then write a
 * position straight into the table's grid, in that order, because starting play loads a new table.
 * Such written cells have no piece objects; those come with real drops. The engine outlives scene
 * loads within a test, so voices and vibrations are compared as differences from an earlier
 * reading.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "four_in_a_row/board.h"
#include "four_in_a_row/color_picker_drawer.h"
#include "four_in_a_row/four_in_a_row.h"
#include "four_in_a_row/four_in_a_row_scene.h"
#include "four_in_a_row/four_in_a_row_ui.h"
#include "shell/game_manager.h"
#include "four_in_a_row/game_over_buttons.h"
#include "four_in_a_row/table_layout.h"
#include "four_in_a_row/testing/board_picture.h"
#include "four_in_a_row/ui_manager.h"
#include "platform/ads/scripted_ad_service.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/mixer.h"
#include "platform/core/engine.h"
#include "platform/device/device.h"
#include "platform/resources/resources.h"
#include "platform/core/settings.h"
#include "platform/testing/scene_driver.h"
#include "platform/ui/canvas.h"
#include "platform/ui/controls.h"
#include "platform/ui/graphics.h"
#include "shell/constant.h"
#include "shell/google_ad_manager.h"
#include "shell/testing/window_shapes.h"

namespace {

using namespace platform;
using FIAR::Grid;
using FIAR::Player;
using Picture = std::array<std::string_view, FIAR::row_count>;

// Compared whole with the turn line, so these must match the scene's wording to the letter, odd
// spelling included.
constexpr const char* kYourTurn = "Your turn.Plz play...";
constexpr const char* kAiTurn = "AI's turn.Plz wait...";

// Sounds long enough to be still playing when a test counts the voices a move started.
void RegisterLongClip(Resources& resources, const std::string& name) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = name;
    // Five times kSampleRate samples outlast the 1.05 s wait for the computer's reply. With a
    // short clip, a voice counted before such a wait would be gone after it and the difference
    // would come out too small.
    clip->samples.assign(AudioClip::kSampleRate * 5, 0.1f);
    resources.Register<AudioClip>(name, clip);
}

// The build's scene list with four in a row in its place. The menu brings the advertising manager
// only when a test asks for it.
class FourInARowScene : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterLongClip(driver.GetEngine().resources, "piece-drop");
        RegisterLongClip(driver.GetEngine().resources, "game-over");
    }

    // Static because it runs inside the initialiser of driver, while the fixture is still being
    // constructed.
    static RuntimeOptions Options() {
        RuntimeOptions options = SceneDriver::TestOptions();
        options.openWindow = false;
        return options;
    }

    // Menu is added first and so takes build index 0, which the tests use both to load it and to
    // recognise it after going home.
    void Register(Engine& engine) {
        engine.scenes.AddScene("Menu", [this](Engine& e) {
            // The flag is read when the menu loads, not when it is registered, so a test can still
            // set it in its body. The instance check keeps a second visit to the menu from adding
            // another manager while one exists.
            if (!withAds || GoogleAdManager::Instance.Get(e)) return;
            e.CreateObject("GoogleAdManager")->AddComponent<GoogleAdManager>()->service = ads;
        });
        for (const char* name : {"FourInARow", "TicTakToe", "UnlockPuzzle", "PaintMaze", "Plummet"}) {
            if (std::string_view(name) == "FourInARow") engine.scenes.AddScene(name, BuildFourInARowScene);
            else engine.scenes.AddScene(name, [](Engine&) {});
        }
    }

    // Looks the table up on each call because every load of the scene builds a new one; a
    // reference kept across a load would point at the old table. The scene must be loaded, since
    // the result is dereferenced unchecked.
    FourInARow& Table() { return *FourInARow::Instance.Get(driver.GetEngine()); }
    std::string TextOf(const std::string& name) { return driver.TextOf(name).value_or("<none>"); }
    // False both for an object that does not exist and for one hidden by an inactive parent, so a
    // false result does not tell the two apart.
    bool IsActive(const std::string& name) {
        SceneObject* object = driver.Find(name);
        return object && object->activeInHierarchy();
    }
    int Voices() { return driver.GetRuntime().GetMixer().PlayingCount(); }
    // Counts piece objects, not filled cells: a position written into the grid adds nothing here.
    // Objects already marked for destruction can still be in the engine's list, so they are
    // skipped.
    int Pieces() {
        int count = 0;
        for (const auto& object : driver.GetEngine().Objects())
            if (!object->IsDestroying() && (object->name == "redPiece" || object->name == "bluePiece")) ++count;
        return count;
    }

    // The two frames let the new scene's components start; the colour drawer, for one, reads its
    // buttons' colours then.
    void OpenScene() {
        driver.LoadScene("FourInARow");
        driver.Frames(2);
    }
    // Starts from a freshly loaded table. Play also sets the difficulty to 5, so a test that wants
    // another level has to choose it after this call. A failed ASSERT in a helper leaves just the
    // helper, and the calling test runs on.
    void StartPlay() {
        OpenScene();
        ASSERT_TRUE(driver.Tap("btnPlay"));
    }
    void TapColumn(int c) { ASSERT_TRUE(driver.Tap("Buttons" + std::to_string(c))); }
    // Taps a control of the game-over panel once it has come to rest.
    void TapGameOver(const Handle<Button>& button) {
        driver.Wait(1.1);
        ASSERT_TRUE(button);
        TapAtCentre(button->gameObject());
    }
    void TapAtCentre(SceneObject* object) {
        // The rectangle is read at the moment of the tap, so a moving control must have settled
        // first. The object has to be a UI one, as the cast result is used unchecked.
        driver.TapAt(dynamic_cast<RectTransform*>(object->transform())->WorldRect().Center());
    }
    Color CellColour(int k) { return driver.Find("CellList" + std::to_string(k))->GetComponent<Image>()->color; }

    // Has to be set before the menu is loaded, since that is when the manager is created.
    bool withAds = false;
    std::shared_ptr<ScriptedAdService> ads = std::make_shared<ScriptedAdService>();
    // Declared last on purpose: members are built in order and destroyed in reverse, so withAds
    // and ads exist before the scene callbacks can use them and are still there while the engine
    // shuts down.
    SceneDriver driver{[this](Engine& engine) { Register(engine); }, Options()};
};

// Covers three reasons for refusing a press: play has not begun, the column is full, or it is the
// computer's turn. Each must leave the grid, and where checked the pieces, the sounds and the
// turn, as they were.
TEST_F(FourInARowScene, PressesOutOfTurnOrOnAFullColumnChangeNothing) {
    OpenScene();
    // Before Play the menu covers the board, and the table refuses the press by itself too.
    driver.Find("Buttons3")->GetComponent<Button>()->onClick.Invoke();
    EXPECT_EQ(Table().Board, Grid{});
    EXPECT_EQ(Pieces(), 0);

    ASSERT_TRUE(driver.Tap("btnPlay"));
    EXPECT_EQ(TextOf("txtWhoseTurn"), kYourTurn);
    // Pictures list the top row first, while Board[0] is the bottom row; x is the human's piece
    // and o the computer's. Six marks fill column 0, so it has no open row left.
    const Grid full = FIAR::testing::GridFromPicture({"o......", "x......", "o......", "x......", "o......", "x......"});
    Table().Board = full;
    const int voices = Voices();
    TapColumn(0);
    driver.Frames(2);
    EXPECT_EQ(Table().Board, full);
    EXPECT_EQ(Pieces(), 0);
    EXPECT_EQ(Voices(), voices);  // not even the drop sound
    EXPECT_EQ(Table().CurrentPlayer(), Player::Human);
    EXPECT_EQ(TextOf("txtWhoseTurn"), kYourTurn);

    TapColumn(1);
    EXPECT_EQ(Table().Board[0][1], FIAR::player_piece);
    EXPECT_EQ(TextOf("txtWhoseTurn"), kAiTurn);
    EXPECT_EQ(Voices(), voices + 1);
    // While the computer thinks, presses are ignored.
    TapColumn(2);
    EXPECT_EQ(Table().Board[0][2], 0);
    driver.Wait(1.05);
    // Two pieces are the human's in column 1 and the computer's reply; a third would mean the
    // press on column 2 during the wait had been queued rather than dropped.
    EXPECT_EQ(Pieces(), 2);
    EXPECT_EQ(Table().CurrentPlayer(), Player::Human);
    EXPECT_EQ(TextOf("txtWhoseTurn"), kYourTurn);
}

// Drops one piece to the bottom row and one to the top row and samples each on the way and after
// landing. The expected times fit 0.1 s per row fallen: six rows down to row 0 take 0.6 s, one row
// down to row 5 takes 0.1 s.
TEST_F(FourInARowScene, PiecesFallFromTheTopOfTheirColumnFasterTheHigherTheyLand) {
    struct Case {
        const char* name;
        Picture picture;
        int column;
        int row;
        double fallSeconds;
    };
    const Case cases[] = {
        {"row 0", {".......", ".......", ".......", ".......", ".......", "......."}, 4, 0, 0.6},
        {"row 5", {".......", "o......", "x......", "o......", "x......", "o......"}, 0, 5, 0.1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartPlay();
        Table().Board = FIAR::testing::GridFromPicture(c.picture);
        const Vec3 top = Table().TopPosCellList[c.column]->GetPosition();
        const Vec3 cell = Table().GameBoard[c.row][c.column]->GetPosition();
        // Invokes the handler directly, with no driver step in between, so the new piece can still
        // be found exactly at its starting point.
        driver.Find("Buttons" + std::to_string(c.column))->GetComponent<Button>()->onClick.Invoke();
        SceneObject* piece = Table().PieceContainer[c.row][c.column].Get();
        ASSERT_NE(piece, nullptr);
        EXPECT_EQ(piece->name, "redPiece");
        EXPECT_EQ(piece->Parent(), Table().TopPosCellList[c.column]->gameObject());
        EXPECT_EQ(piece->transform()->GetPosition(), top);
        // Two samples bracket the landing. For row 0 the piece must still be over one unit away at
        // 0.3 s and in its cell at 0.65 s; the extra 0.05 s leaves room for the frame in which the
        // fall ends.
        driver.Wait(c.fallSeconds * 0.5);
        EXPECT_GT((piece->transform()->GetPosition() - cell).Length(), 1.0f);
        driver.Wait(c.fallSeconds * 0.5 + 0.05);
        EXPECT_LT((piece->transform()->GetPosition() - cell).Length(), 0.01f);
    }
}

// Plays each kind of ending, by the human's move or by the computer's reply, then starts the next
// game from the panel and checks who opens it. The position is set one or two moves before the
// end, so each case needs a single tap.
TEST_F(FourInARowScene, GameEndsAndTheLoserOpensTheNext) {
    struct Case {
        const char* name;
        Picture picture;
        int column;           // the human's last move
        bool computerEnds;    // the computer's reply ends the game
        const char* result;
        // 0 is a draw, 1 a win for the human and 2 a win for the computer.
        int winState;
        // Voices started by the ending on top of the drop sound: four when the human wins, one
        // otherwise.
        int gameOverClips;
    };
    // Full boards built from a pattern with no four in a line anywhere.
    const Case cases[] = {
        {"human wins", {".......", ".......", ".......", ".......", "oo.....", "xxx...."}, 3, false, "YOU WIN", 1, 4},
        {"human fills the board",
         {"oo.xoox", "xxooxxo", "ooxxoox", "xxooxxo", "ooxxoox", "xxooxxo"}, 2, false, "Draw", 0, 1},
        {"last cell completes four",
         {"xx.xoox", "xxooxxo", "ooxxoox", "xxooxxo", "ooxxoox", "xxooxxo"}, 2, false, "YOU WIN", 1, 4},
        {"computer wins", {".......", ".......", ".......", "o......", "o......", "oxx...."}, 6, true, "AI WIN", 2, 1},
        {"computer fills the board",
         {".o.xoox", "xxooxxo", "ooxxoox", "xxooxxo", "ooxxoox", "xxooxxo"}, 2, true, "Draw", 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartPlay();
        Table().Board = FIAR::testing::GridFromPicture(c.picture);
        // This count runs on through all the cases, so each one measures from its own start.
        const int vibrations = driver.GetEngine().Extension<Handheld>().VibrationCount();

        int voices = Voices();
        TapColumn(c.column);
        if (c.computerEnds) {
            EXPECT_EQ(TextOf("txtWhoseTurn"), kAiTurn);
            // Read again after the human's move, so the difference below holds just the computer's
            // drop and the ending.
            voices = Voices();
            driver.Wait(1.05);
        }
        EXPECT_EQ(Voices() - voices, 1 + c.gameOverClips);  // the drop, then the game-over clip
        // The baseline was taken before the human's move. When the computer ends the game, two
        // pieces have dropped, so a difference of one also shows that an ordinary drop does not
        // vibrate.
        EXPECT_EQ(driver.GetEngine().Extension<Handheld>().VibrationCount() - vibrations, 1);
        EXPECT_TRUE(GameManager::Instance.Get(driver.GetEngine())->isGameOver);
        EXPECT_EQ(Table().PreviousWinState(), c.winState);
        EXPECT_EQ(TextOf("txtWinner"), c.result);
        EXPECT_FALSE(IsActive("txtWhoseTurn"));
        EXPECT_TRUE(IsActive("panelGameOverButtons"));
        EXPECT_EQ(IsActive("WinLine"), c.winState != 0);

        // The game is over: the board takes no more pieces.
        const Grid ended = Table().Board;
        // In the first case column 6 is empty, so a full column cannot be what refuses this press.
        if (c.winState == 1) {
            TapColumn(6);
            EXPECT_EQ(Table().Board, ended);
        }
        // The winning pieces pulse; only the dropped ones have pieces, the rest were written in.
        if (c.winState != 0) {
            SceneObject* piece = nullptr;
            for (const FIAR::CellPosition& cell : FIAR::GetWinPosition(ended, c.winState))
                if (!piece) piece = Table().PieceContainer[cell.row][cell.col].Get();
            ASSERT_NE(piece, nullptr);
            driver.Wait(0.5);
            EXPECT_LT(piece->transform()->localScale.x, 0.95f);
            EXPECT_GT(piece->transform()->localScale.x, 0.6f);
        }

        TapGameOver(GameOverButtons::Instance.Get(driver.GetEngine())->btnPlayAgain);
        driver.Frames(1);
        EXPECT_FALSE(GameManager::Instance.Get(driver.GetEngine())->isGameOver);
        EXPECT_EQ(Table().Board, Grid{});
        EXPECT_EQ(Pieces(), 0);  // the pulsing ones too
        EXPECT_FALSE(IsActive("panelGameOverButtons"));
        EXPECT_FALSE(IsActive("txtWinner"));
        EXPECT_FALSE(IsActive("WinLine"));
        ASSERT_TRUE(IsActive("txtWhoseTurn"));

        const bool computerOpens = Table().CurrentPlayer() == Player::Ai;
        // The loser opens, so a human win (1) hands the first move to the computer and a computer
        // win (2) to the human. A draw is left open here, and the checks below follow whichever
        // side the table names.
        if (c.winState != 0) {
            EXPECT_EQ(computerOpens, c.winState == 1);
        }
        Text* turn = driver.Find("txtWhoseTurn")->GetComponent<Text>();
        EXPECT_EQ(turn->text, computerOpens ? kAiTurn : kYourTurn);
        EXPECT_EQ(turn->color, computerOpens ? Color(0, 0, 0, 1) : Color(1, 0, 0, 1));

        // The computer's first piece comes 1 s after play again; the human's board stays empty.
        driver.Wait(0.9);
        EXPECT_EQ(Table().Board, Grid{});
        driver.Wait(0.15);
        Grid opened{};
        // The computer's opening piece goes to the bottom of column 3, the middle of the seven.
        if (computerOpens) opened[0][3] = FIAR::ai_piece;
        EXPECT_EQ(Table().Board, opened);
        EXPECT_EQ(Table().CurrentPlayer(), Player::Human);
        EXPECT_EQ(TextOf("txtWhoseTurn"), kYourTurn);
    }
}

// Repeats the winning move that elsewhere starts five voices and one vibration, and expects none
// of either. The switches are turned off after play has begun, so they must be read when the move
// is made, not when the scene loads.
TEST_F(FourInARowScene, SoundsAndVibrationFollowTheSwitches) {
    StartPlay();
    driver.GetEngine().settings.SetInt(Constant::SoundStatus, 0);
    driver.GetEngine().settings.SetInt(Constant::VibrationStatus, 0);
    Table().Board = FIAR::testing::GridFromPicture({".......", ".......", ".......", ".......", "oo.....", "xxx...."});
    const int voices = Voices();
    const int vibrations = driver.GetEngine().Extension<Handheld>().VibrationCount();
    TapColumn(3);
    EXPECT_EQ(Voices(), voices);
    EXPECT_EQ(driver.GetEngine().Extension<Handheld>().VibrationCount(), vibrations);
    EXPECT_TRUE(GameManager::Instance.Get(driver.GetEngine())->isGameOver);
    EXPECT_EQ(TextOf("txtWinner"), "YOU WIN");
}

TEST_F(FourInARowScene, GameOverPanelAsksForAnAdvertisementThenPlaysAgainOrGoesHome) {
    withAds = true;
    // Loading the menu creates the advertising manager, which then has to survive the load of the
    // table scene for the panel to use it.
    driver.LoadScene(0);
    driver.Frames(2);
    ASSERT_TRUE(GoogleAdManager::Instance.Get(driver.GetEngine()));
    const auto winAsHuman = [&] {
        StartPlay();
        Table().Board = FIAR::testing::GridFromPicture({".......", ".......", ".......", ".......", "oo.....", "xxx...."});
        TapColumn(3);
        ASSERT_TRUE(GameManager::Instance.Get(driver.GetEngine())->isGameOver);
        // Finishes loading the advertisement before the panel's button is pressed, so that there
        // is one ready to show.
        ads->LastInterstitial().CompleteLoad();
    };

    winAsHuman();
    TapGameOver(GameOverButtons::Instance.Get(driver.GetEngine())->btnPlayAgain);
    EXPECT_EQ(ads->LastInterstitial().showCalls, 1);
    // The new game has begun although the advertisement is not closed until two lines further on;
    // restarting does not wait for it.
    EXPECT_FALSE(GameManager::Instance.Get(driver.GetEngine())->isGameOver);
    EXPECT_EQ(driver.GetEngine().scenes.GetActiveScene().name, "FourInARow");
    ads->LastInterstitial().Close();

    winAsHuman();
    TapGameOver(GameOverButtons::Instance.Get(driver.GetEngine())->btnHome);
    driver.Frames(1);
    // The latest interstitial is fetched afresh in each round, so this count belongs to the newest
    // one and not to the one closed above.
    EXPECT_EQ(ads->LastInterstitial().showCalls, 1);
    EXPECT_EQ(driver.GetEngine().scenes.GetActiveScene().buildIndex, 0);
}

// Asks for the panel twice in a row: the second request must replace the first, both on screen and
// in the tag that is handed on later.
TEST_F(FourInARowScene, OneGameOverPanelAtATime) {
    StartPlay();
    FIAR::UiManager* ui = FIAR::UiManager::Instance.Get(driver.GetEngine());
    // A value that neither request uses, so a listener that was not called cannot pass for one
    // that was.
    int received = -1;
    ui->action.AddListener(ui, [&](int32_t tag, int32_t) { received = tag; });
    ui->GameOverMenu(1);
    ui->GameOverMenu(2);
    driver.Frames(1);
    int panels = 0;
    for (const auto& object : driver.GetEngine().Objects())
        if (!object->IsDestroying() && object->name == "panelGameOverButtons") ++panels;
    EXPECT_EQ(panels, 1);
    ui->InvokeAction(0);
    // The tag of the last request arrives, not that of the first one.
    EXPECT_EQ(received, 2);
}

// Follows a colour from the drawer's button through the settings to all 42 cells, and on into the
// next table.
TEST_F(FourInARowScene, ChosenColourIsStoredAndPaintsTheBoard) {
    OpenScene();
    for (int k = 0; k < 42; ++k) EXPECT_EQ(CellColour(k), Color::FromHex(0x2D5BD3)) << k;

    // A button's colour counts as it is when the drawer starts, and its alpha does not.
    driver.LoadScene("FourInARow");
    Image* green = driver.Find("colorBtns5")->GetComponent<Image>();
    ASSERT_EQ(green->color, Color::FromHex(0x2FB36B));
    green->color.a = 0.5f;
    driver.Frames(2);
    // Comes after the drawer has started, so it must have no effect: the tap below still has to
    // store 2FB36B and not red.
    green->color = Color(1, 0, 0, 1);
    ASSERT_TRUE(driver.Tap("btnPlay"));

    ASSERT_TRUE(driver.Tap("btnOpenColorDrawer"));
    EXPECT_FALSE(IsActive("btnOpenColorDrawer"));
    EXPECT_TRUE(IsActive("btnCloseColorDrawerL"));
    driver.Wait(1.05);
    auto* holder = dynamic_cast<RectTransform*>(driver.Find("colorDrawerHolder")->transform());
    EXPECT_FLOAT_EQ(holder->anchoredPosition.y, 0);

    ASSERT_TRUE(driver.Tap("colorBtns5"));
    // Stored as six hex digits; the half-transparent alpha given to the button leaves no trace.
    EXPECT_EQ(driver.GetEngine().settings.GetString(Constant::selectedcColor, "<absent>"), "2FB36B");
    for (int k = 0; k < 42; ++k) EXPECT_EQ(CellColour(k), Color::FromHex(0x2FB36B)) << k;
    EXPECT_TRUE(IsActive("btnCloseColorDrawerL"));  // choosing leaves the drawer open

    ASSERT_TRUE(driver.Tap("btnCloseColorDrawer"));
    EXPECT_TRUE(IsActive("btnOpenColorDrawer"));
    EXPECT_FALSE(IsActive("btnCloseColorDrawerL"));
    driver.Wait(1.05);
    // The drawer rests 500 units lower when closed and at 0 when open, and has about a second to
    // slide between the two.
    EXPECT_FLOAT_EQ(holder->anchoredPosition.y, -500);

    // Back to the game's menu: the new table takes the stored colour.
    ASSERT_TRUE(driver.Tap("btnBackToMain"));
    driver.Frames(2);
    EXPECT_TRUE(IsActive("panelMenu"));
    for (int k = 0; k < 42; ++k) EXPECT_EQ(CellColour(k), Color::FromHex(0x2FB36B)) << k;
}

TEST_F(FourInARowScene, AStoredColourPaintsOpaqueWhateverItsAlpha) {
    // Eight digits are read as red, green, blue and alpha, with the alpha then replaced by full:
    // 00FF0000 paints solid green, not something invisible. G is not a hex digit, so 00FF00G0 is
    // rejected as a whole, though its first six digits are readable, and the board keeps its built
    // colour.
    const std::pair<const char*, Color> cases[] = {
        {"00FF0000", Color(0, 1, 0, 1)}, {"00FF0080", Color(0, 1, 0, 1)}, {"00FF00", Color(0, 1, 0, 1)},
        {"00FF00G0", Color::FromHex(0x2D5BD3)}, {"", Color::FromHex(0x2D5BD3)}};
    for (const auto& [stored, painted] : cases) {
        // Stored before the scene is opened, because the table takes its colour while loading.
        driver.GetEngine().settings.SetString(Constant::selectedcColor, stored);
        OpenScene();
        for (int k = 0; k < 42; ++k) EXPECT_EQ(CellColour(k), painted) << stored << " cell " << k;
    }
}

// One position in which the three levels answer differently, so the chosen column shows which
// depth was in force.
TEST_F(FourInARowScene, ComputerLooksAsFarAheadAsTheChosenLevel) {
    // After the human's piece in column 3, two plies of search choose column 0, three column 3 and
    // five column 2.
    const Grid before = FIAR::testing::GridFromPicture({".......", ".......", ".......", ".......", ".o.....", ".x.x..o"});
    struct Case {
        const char* button;
        int column;
    };
    for (const Case& c : {Case{"btnEasy", 0}, Case{"btnMedium", 3}, Case{"btnHard", 2}}) {
        SCOPED_TRACE(c.button);
        StartPlay();
        // The level is chosen after Play, which would otherwise overwrite it with 5.
        ASSERT_TRUE(driver.Tap("btnDifficulty"));
        ASSERT_TRUE(driver.Tap(c.button));
        Table().Board = before;
        TapColumn(3);
        Grid afterHuman = before;
        afterHuman[1][3] = FIAR::player_piece;
        ASSERT_EQ(Table().Board, afterHuman);
        driver.Wait(1.05);
        // Works on the grid before the reply, because on the live one the computer's piece would
        // already fill the cell and the answer would be one row too high. For column 3, with rows
        // 0 and 1 taken, it gives row 2.
        const int row = FIAR::GetNextOpenRow(afterHuman, c.column);
        EXPECT_EQ(Table().Board[row][c.column], FIAR::ai_piece);
    }
}

// Traces the level through a launch: 10 at first, 2 from the early choice, 5 from Play, then each
// button's own value, and finally unchanged through a trip to the menu and back.
TEST_F(FourInARowScene, DifficultyIsSetByTheLevelsAndPlayAndOutlivesTheScene) {
    OpenScene();
    EXPECT_EQ(Constant::ThisLaunch(driver.GetEngine()).difficulty, 10);
    // A level chosen before Play shows the turn line but does not start the game.
    FourInARowUI::Instance.Get(driver.GetEngine())->EasyCallBack();
    EXPECT_EQ(Constant::ThisLaunch(driver.GetEngine()).difficulty, 2);
    EXPECT_EQ(TextOf("txtWhoseTurn"), kYourTurn);
    driver.Find("Buttons3")->GetComponent<Button>()->onClick.Invoke();
    EXPECT_EQ(Table().Board, Grid{});

    ASSERT_TRUE(driver.Tap("btnPlay"));
    EXPECT_EQ(Constant::ThisLaunch(driver.GetEngine()).difficulty, 5);
    EXPECT_FALSE(IsActive("panelMenu"));
    struct Case {
        const char* button;
        int difficulty;
    };
    // Easy comes last so that the value left behind is 2, different from both the initial 10 and
    // Play's 5; finding 2 after the reload then proves it was kept.
    for (const Case& c : {Case{"btnMedium", 3}, Case{"btnHard", 5}, Case{"btnEasy", 2}}) {
        SCOPED_TRACE(c.button);
        ASSERT_TRUE(driver.Tap("btnDifficulty"));
        EXPECT_TRUE(IsActive("panelDifficulty"));
        ASSERT_TRUE(driver.Tap(c.button));
        EXPECT_EQ(Constant::ThisLaunch(driver.GetEngine()).difficulty, c.difficulty);
        EXPECT_FALSE(IsActive("panelDifficulty"));
    }

    // Puts a piece on the board, so that the empty grid checked after returning shows a new table
    // and not an untouched one.
    TapColumn(3);
    ASSERT_TRUE(driver.Tap("btnHome"));
    driver.Frames(2);
    EXPECT_EQ(driver.GetEngine().scenes.GetActiveScene().buildIndex, 0);
    EXPECT_EQ(Constant::ThisLaunch(driver.GetEngine()).difficulty, 2);

    OpenScene();
    EXPECT_EQ(Constant::ThisLaunch(driver.GetEngine()).difficulty, 2);
    EXPECT_TRUE(IsActive("panelMenu"));
    EXPECT_EQ(Table().Board, Grid{});
    EXPECT_FALSE(GameManager::Instance.Get(driver.GetEngine())->isGameStart);
}

}  // namespace

namespace {

// A window that is not 9:16 shows more canvas than the reference; what lies past its edges (the
// closed drawer, the game-over sheet before it rises) must stay out of sight and out of reach.
TEST(FourInARowWindow, NothingOutsideTheWindowTakesAPress) {
    struct Case {
        const char* name;
        int width, height;
    } cases[] = {{"tall phone", 450, 975}, {"wide desktop", 1280, 720}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RuntimeOptions options = SceneDriver::TestOptions();
        options.windowWidth = c.width;
        options.windowHeight = c.height;
        // Each case builds its own driver because the window size is passed in through the options
        // at construction.
        SceneDriver driver(
            [](Engine& engine) {
                engine.scenes.AddScene("Menu", [](Engine&) {});
                engine.scenes.AddScene("FourInARow", BuildFourInARowScene);
            },
            options);
        driver.LoadScene("FourInARow");
        driver.Frames(2);
        ASSERT_TRUE(driver.Tap("btnPlay"));
        driver.Frames(2);

        const CanvasRect visible = CanvasArea::Of(driver.GetEngine()).visible;
        const Color before = driver.Find("CellList0")->GetComponent<Image>()->color;
        // The closed drawer's swatches lie below the window's bottom edge; a press there, or in the
        // band between the reference canvas and that edge, recolours nothing.
        for (int i = 0; i < 8; ++i) {
            Vec2 swatch = dynamic_cast<RectTransform*>(driver.Find("colorBtns" + std::to_string(i))->transform())
                              ->WorldRect()
                              .Center();
            // Canvas y grows upwards, so visible.y is the bottom edge and a smaller y lies out of
            // sight.
            EXPECT_LT(swatch.y, visible.y) << i;
            driver.TapAt(swatch);
            // This second press falls just inside the window, five units above its bottom edge.
            driver.TapAt({swatch.x, visible.y + 5});
        }
        driver.Frames(2);
        EXPECT_EQ(driver.Find("CellList0")->GetComponent<Image>()->color, before);
        EXPECT_FLOAT_EQ(dynamic_cast<RectTransform*>(driver.Find("colorDrawerHolder")->transform())->anchoredPosition.y,
                        -500);

        // The footer and the top bar sit inside the window, at its real edges.
        CanvasRect footer = dynamic_cast<RectTransform*>(driver.Find("btnOpenColorDrawer")->transform())->WorldRect();
        CanvasRect home = dynamic_cast<RectTransform*>(driver.Find("btnHome")->transform())->WorldRect();
        // Limits on both sides tie the controls to the window's real edges: the footer starts less
        // than 200 units above the bottom, and the home button ends less than 120 below the top.
        EXPECT_GE(footer.y, visible.y);
        EXPECT_LT(footer.y - visible.y, 200);
        EXPECT_LE(home.y + home.height, visible.y + visible.height);
        EXPECT_LT(visible.y + visible.height - (home.y + home.height), 120);
    }
}

}  // namespace

namespace {

using Layout = FIAR::TableLayout::Shape;
// The layout the table takes at each of kWindowShapes.
constexpr Layout kLayouts[] = {Layout::Column, Layout::Column, Layout::GrownColumn, Layout::Beside, Layout::Beside};

// The board's reach: its frame and, above it, the pieces waiting to drop.
CanvasRect BoardReach(SceneObject* board, SceneObject* waiting) {
    const CanvasRect frame = WorldRectOf(board->FindChild("BoardFrame"));
    const CanvasRect top = WorldRectOf(waiting);
    // Runs from the bottom of the frame to the top of the waiting pieces. With a frame at y 100
    // and a waiting spot 80 high at y 900, the height is 900 + 80 - 100 = 880. The width stays
    // that of the frame.
    return {frame.x, frame.y, frame.width, top.y + top.height - frame.y};
}

// For every window shape, plays to a win so that the sheet and the win line are both showing, then
// checks the layout chosen, the board's size, and that no other part leaves the window or covers
// the board.
TEST_F(FourInARowScene, WideWindowsGiveTheBoardTheHeightAndPutEverythingElseBesideItInsideTheScreen) {
    for (size_t i = 0; i < std::size(kWindowShapes); ++i) {
        const WindowShape& shape = kWindowShapes[i];
        const Layout expected = kLayouts[i];
        SCOPED_TRACE(shape.name);
        // Sets the visible area directly, in place of resizing a window, and does so before the
        // scene loads so that the table is laid out for it from the start.
        CanvasArea::Of(driver.GetEngine()).visible = shape.visible;
        StartPlay();
        const auto* layout = driver.GetEngine().FindObjectOfType<FIAR::TableLayout>();
        ASSERT_NE(layout, nullptr);
        EXPECT_EQ(static_cast<int>(layout->Current().shape), static_cast<int>(expected));
        // The player wins along the bottom row: the sheet bounces up and the line runs through four.
        Table().Board = FIAR::testing::GridFromPicture({".......", ".......", ".......", ".......", "oo.....", "xxx...."});
        TapColumn(3);
        driver.Wait(1.5);
        ASSERT_NE(GameOverButtons::Instance.Get(driver.GetEngine()), nullptr);

        const CanvasRect board = BoardReach(driver.Find("Board"), Table().TopPosCellList[0]->gameObject());
        EXPECT_TRUE(Inside(board, shape.visible));
        // A plain column keeps the built frame width, a grown one must exceed it by more than 15
        // percent (over 1196), and a board with its controls beside it fills the window's height
        // less 120 units of margin.
        if (expected == Layout::Column)
            EXPECT_FLOAT_EQ(WorldRectOf(driver.Find("BoardFrame")).width, 1040);  // as built
        else if (expected == Layout::GrownColumn)
            EXPECT_GT(board.width, 1.15f * 1040);
        else
            EXPECT_NEAR(board.height, shape.visible.height - 120, 1);  // bound by the height, within margins

        std::vector<std::string> beside = {"TopBar", "StatusCard", "LegendYou", "LegendAi", "btnOpenColorDrawer",
                                           "btnDifficulty", "Card"};
        for (const std::string& name : beside) {
            SCOPED_TRACE(name);
            // The difficulty panel has a child named Card as well, so the sheet's own is looked up
            // under the game-over object and not by name across the scene.
            SceneObject* part = name == "Card" ? GameOverButtons::Instance.Get(driver.GetEngine())->gameObject()->FindChild("Card")
                                               : driver.Find(name);
            ASSERT_NE(part, nullptr);
            const CanvasRect rect = WorldRectOf(part);
            EXPECT_TRUE(Inside(rect, shape.visible));
            EXPECT_FALSE(Overlap(rect, board));
        }

        // The win line spans its four cells and most of a cell past the two at its ends.
        const CanvasRect first = Table().GameBoard[0][0]->WorldRect(), last = Table().GameBoard[0][3]->WorldRect();
        const CanvasRect line = Table().winLine->rectTransform()->WorldRect();
        // The distance between the two left edges equals that between the end cells' centres, and
        // 0.8 of a cell is added in total. Cells 100 wide and 140 apart would give 420 + 80 = 500.
        EXPECT_NEAR(line.width, last.x - first.x + 0.8f * first.width, 1);
        EXPECT_NEAR(line.Center().y, first.Center().y, 1);
    }
}

TEST_F(FourInARowScene, OnAWideWindowTheDrawerAndTheLevelsOpenBesideTheBoard) {
    CanvasArea::Of(driver.GetEngine()).visible = kWindowShapes[3].visible;
    StartPlay();
    const CanvasRect board = BoardReach(driver.Find("Board"), Table().TopPosCellList[0]->gameObject());
    ASSERT_TRUE(driver.Tap("btnOpenColorDrawer"));
    driver.Wait(1.2);
    // Copied while the drawer is open, because it is closed again before the comparison below.
    const CanvasRect drawer = WorldRectOf(driver.Find("colorDrawerHolder"));
    ASSERT_TRUE(driver.Tap("btnCloseColorDrawer"));
    driver.Wait(1.2);
    ASSERT_TRUE(driver.Tap("btnDifficulty"));
    driver.Wait(0.5);
    const CanvasRect levels = WorldRectOf(driver.Find("panelDifficulty")->FindChild("Card"));
    for (const CanvasRect& panel : {drawer, levels}) {
        EXPECT_TRUE(Inside(panel, kWindowShapes[3].visible));
        EXPECT_FALSE(Overlap(panel, board));
    }
    ASSERT_TRUE(driver.Tap("btnEasy"));
    EXPECT_EQ(Constant::ThisLaunch(driver.GetEngine()).difficulty, 2);
}

// A window turned from a phone's shape to a wide one and back while a piece falls: the piece lands in
// its cell on the grown board, and the phone gets its board back exactly as built.
TEST_F(FourInARowScene, AWindowThatChangesShapeMidFallLaysTheTableOutAgainAndThePieceLandsInItsCell) {
    CanvasArea::Of(driver.GetEngine()).visible = kWindowShapes[0].visible;
    StartPlay();
    const CanvasRect phoneFrame = WorldRectOf(driver.Find("BoardFrame"));
    TapColumn(4);
    // The drop to row 0 takes 0.6 s, so at 0.2 s the piece is still in the air when the shape
    // changes; the 0.6 s that follow carry it past its landing.
    driver.Wait(0.2);
    CanvasArea::Of(driver.GetEngine()).visible = kWindowShapes[3].visible;
    driver.Wait(0.6);
    SceneObject* piece = Table().PieceContainer[0][4].Get();
    ASSERT_NE(piece, nullptr);
    // The cell's position is read now, after the new layout, so a piece that kept falling towards
    // the old spot would miss it.
    EXPECT_LT((piece->transform()->GetPosition() - Table().GameBoard[0][4]->GetPosition()).Length(), 0.01f);
    EXPECT_GT(WorldRectOf(driver.Find("BoardFrame")).width, 1.5f * phoneFrame.width);

    CanvasArea::Of(driver.GetEngine()).visible = kWindowShapes[0].visible;
    driver.Frames(1);
    const CanvasRect frame = WorldRectOf(driver.Find("BoardFrame"));
    // An exact match with the first measurement: growing and shrinking must start from the built
    // sizes each time, or small changes would add up with every turn of the window.
    EXPECT_FLOAT_EQ(frame.x, phoneFrame.x);
    EXPECT_FLOAT_EQ(frame.y, phoneFrame.y);
    EXPECT_FLOAT_EQ(frame.width, phoneFrame.width);
    // The piece had already landed on the grown board, so it has to move along with its cell when
    // the table shrinks back.
    EXPECT_LT((piece->transform()->GetPosition() - Table().GameBoard[0][4]->GetPosition()).Length(), 0.01f);
}

}  // namespace
