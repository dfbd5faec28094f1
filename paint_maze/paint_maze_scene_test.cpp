#include "paint_maze/paint_maze_scene.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>
#include <optional>
#include <memory>
#include <string>
#include <vector>

#include "paint_maze/ball.h"
#include "paint_maze/camera_controller.h"
#include "paint_maze/daily_maze.h"
#include "paint_maze/game_manager.h"
#include "paint_maze/hint.h"
#include "paint_maze/ground_piece.h"
#include "paint_maze/level_complete_time.h"
#include "paint_maze/level_file.h"
#include "paint_maze/level_manager.h"
#include "paint_maze/play_time.h"
#include "paint_maze/solver.h"
#include "paint_maze/stored_level.h"
#include "platform/ads/scripted_ad_service.h"
#include "platform/core/engine.h"
#include "platform/effects/particle_system.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/testing/scene_driver.h"
#include "platform/testing/screenshot_pixels.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_builder.h"
#include "shell/google_ad_manager.h"
#include "shell/statistics/statistics.h"

using namespace platform;

namespace {

constexpr int kMazeScene = 4;

PM::Level Parse(const char* text) {
    std::string error;
    auto level = PM::ParseLevel(text, &error);
    EXPECT_TRUE(level) << error;
    return level ? *level : PM::Level{};
}

// An open room with the ball in the middle.
const char* kRoom =
    "#######\n"
    "#.....#\n"
    "#.....#\n"
    "#..S..#\n"
    "#.....#\n"
    "#.....#\n"
    "#######\n";

// Five tiles to the right of the start and one above it.
const char* kCorridor =
    "########\n"
    "#.######\n"
    "#S.....#\n"
    "########\n";

const char* kTiny =
    "#####\n"
    "#S..#\n"
    "#####\n";

// A window's shape without the window: its pixels and the canvas it shows.
struct Shape {
    const char* name;
    int width, height;
    CanvasRect visible;
    bool wide;
};

class PaintMazeSceneTest : public ::testing::Test {
protected:
    // The menu at 0 holds the advertising manager, as the app's does; the maze at its build number.
    void Register(Engine& engine) {
        engine.scenes.AddScene("Menu", [this](Engine& e) {
            e.CreateObject("Menu");
            e.CreateObject("GoogleAdManager")->AddComponent<GoogleAdManager>()->service = ads;
        });
        for (const char* name : {"FourInARow", "TicTakToe", "UnlockPuzzle"}) engine.scenes.AddScene(name, [](Engine&) {});
        engine.scenes.AddScene("PaintMaze", [this](Engine& e) { BuildPaintMazeScene(e, levels); });
        engine.scenes.AddScene("Plummet", [](Engine&) {});
    }

    // Into the maze with this stored level (none: absent), the interstitial loaded and waiting.
    void Open(std::vector<PM::Level> mazes, std::optional<int> stored = std::nullopt) {
        levels = std::move(mazes);
        driver = std::make_unique<SceneDriver>([this](Engine& e) { Register(e); }, options);
        if (shape) ShowAs(*shape);
        if (stored) Engine_().settings.SetInt(PM::levelKey, *stored);
        driver->LoadScene(0);
        driver->Frames(1);
        if (!ads->interstitials.empty()) ads->interstitials.back()->CompleteLoad();
        driver->LoadScene("PaintMaze");
        driver->Frames(3);
        ASSERT_NE(Manager(), nullptr);
    }

    void Play() {
        ASSERT_TRUE(driver->Tap("TapToPlay"));
        driver->Frames(2);
    }

    Engine& Engine_() { return driver->GetEngine(); }
    PM::GameManager* Manager() { return PM::GameManager::singleton.Get(Engine_()); }
    Ball* TheBall() { return Ball::instance.Get(Engine_()); }
    LevelCompleteTime* Clock() { return Engine_().FindObjectOfType<LevelCompleteTime>(); }
    int Stored() { return PM::StoredLevel(Engine_()); }
    bool Active(const std::string& name) { return driver->Find(name) != nullptr; }
    int AdShows() {
        int shows = 0;
        for (auto& ad : ads->interstitials) shows += ad->showCalls;
        return shows;
    }
    int StarsShown() {
        int shown = 0;
        for (int i = 0; i < 3; ++i) shown += Active("stars" + std::to_string(i)) ? 1 : 0;
        return shown;
    }
    Vec3 BallAt() { return TheBall()->transform()->GetPosition(); }

    // The tile whose top centre is nearest the point, and the rest.
    GroundPiece* TileAt(float x, float z) {
        for (GroundPiece* piece : Engine_().FindObjectsOfType<GroundPiece>()) {
            Vec3 p = piece->transform()->GetPosition();
            if (std::fabs(p.x - x) < 0.3f && std::fabs(p.z - z) < 0.3f) return piece;
        }
        return nullptr;
    }
    void PaintAllBut(GroundPiece* spared) {
        for (GroundPiece* piece : Engine_().FindObjectsOfType<GroundPiece>())
            if (piece != spared && !piece->isColored) piece->Colored(Color(1, 0, 0, 1));
    }

    // One frame of the primary pointer in window pixels (y up).
    enum class Phase { Down, Move, Up };
    void Pointer(Phase phase, Vec2 pixel) {
        auto& input = driver->GetRuntime().input;
        input.BeginFrame();
        if (phase == Phase::Down) input.PointerDown(0, pixel);
        else if (phase == Phase::Up) input.PointerUp(0, pixel);
        else input.PointerMove(pixel);
        driver->GetRuntime().Tick(SceneDriver::frameTime);
    }
    // A held drag in small steps, with a physics step after each.
    void Drag(Vec2 from, Vec2 to, int steps) {
        for (int i = 1; i <= steps; ++i) {
            Pointer(Phase::Move, from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
            Pointer(Phase::Move, from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
        }
    }

    std::shared_ptr<ScriptedAdService> ads = std::make_shared<ScriptedAdService>();
    void ShowAs(const Shape& window) {
        CanvasArea::Of(Engine_()).visible = window.visible;
        Engine_().input.SetScreenSize(window.width, window.height);
    }

    std::vector<PM::Level> levels;
    RuntimeOptions options = SceneDriver::TestOptions();
    std::optional<Shape> shape;  // set with options.openWindow = false
    std::unique_ptr<SceneDriver> driver;
};

TEST_F(PaintMazeSceneTest, BuildsTheLevelOfTheStoredNumberAndLabelsIt) {
    constexpr int kMax = std::numeric_limits<int>::max(), kMin = std::numeric_limits<int>::min();
    struct Case {
        std::optional<int> stored;  // none: absent
        int lowest, highest;
        const char* label;
    };
    // Values past either end read as the nearest one the game can show and advance from.
    const Case cases[] = {{std::nullopt, 0, 0, "Level 1"}, {98, 98, 98, "Level 99"}, {99, 5, 99, "Level 100"},
                          {250, 5, 99, "Level 251"},       {-4, 0, 0, "Level 1"},    {kMin, 0, 0, "Level 1"},
                          {kMax - 1, 5, 99, "Level 2147483647"}, {kMax, 5, 99, "Level 2147483647"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored.value_or(-1));
        Open({}, c.stored);
        auto* manager = Engine_().FindObjectOfType<LevelManager>();
        ASSERT_NE(manager, nullptr);
        EXPECT_GE(manager->BuiltIndex(), c.lowest);
        EXPECT_LE(manager->BuiltIndex(), c.highest);
        EXPECT_EQ(driver->TextOf("txtLevelNo").value_or(""), c.label);
        EXPECT_GT(Manager()->TileCount(), 0u);
    }
}

TEST_F(PaintMazeSceneTest, SkippingRaisesTheStoredLevelWithoutPassingTheHighest) {
    constexpr int kMax = std::numeric_limits<int>::max();
    struct Case {
        int stored, after;
        const char* label;
    };
    for (const Case c : {Case{-4, 1, "Level 2"}, Case{kMax - 2, kMax - 1, "Level 2147483647"},
                         Case{kMax - 1, kMax - 1, "Level 2147483647"}, Case{kMax, kMax - 1, "Level 2147483647"}}) {
        SCOPED_TRACE(c.stored);
        Open({Parse(kRoom)}, c.stored);
        ASSERT_TRUE(driver->Tap("btnSkip"));
        driver->Frames(3);
        EXPECT_EQ(Engine_().settings.GetInt(PM::levelKey), c.after);
        EXPECT_EQ(driver->TextOf("txtLevelNo").value_or(""), c.label);
    }
}

// The play time the levels are made to (RollSeconds) is what the real ball takes: from the key to
// the ball at rest against the far wall, on a short corridor and on the longest a level holds.
TEST_F(PaintMazeSceneTest, ARollTakesNoLongerThanTheLevelsAllowForIt) {
    for (const int tiles : {2, 8}) {
        const std::string wall(static_cast<size_t>(tiles + 3), '#');
        Open({Parse((wall + "\n#S" + std::string(static_cast<size_t>(tiles), '.') + "#\n" + wall + "\n").c_str())});
        Play();
        const float endX = BallAt().x + static_cast<float>(tiles);
        driver->Key(KeyCode::Right);  // the key's frame and the next
        int frames = 2;
        while (frames < 120 && (TheBall()->IsTravelling() || std::fabs(BallAt().x - endX) > 0.02f)) {
            driver->Frames(1);
            ++frames;
        }
        EXPECT_LE(frames * SceneDriver::frameTime, PM::RollSeconds(tiles) + 1e-9) << tiles << " tiles";
    }
}

TEST_F(PaintMazeSceneTest, SlowDragAddsUpFromWhereThePointerWentDown) {
    Open({Parse(kRoom)});
    Play();
    const Vec3 start = BallAt();
    const Vec2 down{100, 300};
    Pointer(Phase::Down, down);
    Drag(down, down + Vec2{20, 0}, 10);
    driver->Wait(0.3);
    EXPECT_FALSE(TheBall()->IsTravelling());
    EXPECT_NEAR(BallAt().x, start.x, 0.05f) << "20 px is not a swipe";
    EXPECT_EQ(TheBall()->SwipeReference(), down) << "a short drag keeps its reference";
    Drag(down + Vec2{20, 0}, down + Vec2{23, 0}, 3);
    driver->Wait(0.5);
    EXPECT_NEAR(BallAt().x, start.x + 2, 0.1f) << "23 px from the press rolls right to the wall";
    EXPECT_NEAR(BallAt().z, start.z, 0.05f);
}

TEST_F(PaintMazeSceneTest, DiagonalDragStartsNothingAndTheNextIsMeasuredFromIt) {
    Open({Parse(kRoom)});
    Play();
    const Vec3 start = BallAt();
    const Vec2 down{300, 300}, judged{330, 330};
    Pointer(Phase::Down, down);
    Pointer(Phase::Move, judged);
    Pointer(Phase::Move, judged);
    driver->Wait(0.2);
    EXPECT_NEAR(BallAt().x, start.x, 0.05f);
    EXPECT_NEAR(BallAt().z, start.z, 0.05f);
    EXPECT_EQ(TheBall()->SwipeReference(), judged);
    // From the judged point this is a swipe to the left; from the press it would be one upwards.
    Pointer(Phase::Move, judged + Vec2{-25, 10});
    Pointer(Phase::Move, judged + Vec2{-25, 10});
    driver->Wait(0.5);
    EXPECT_NEAR(BallAt().x, start.x - 2, 0.1f);
    EXPECT_NEAR(BallAt().z, start.z, 0.05f);
}

TEST_F(PaintMazeSceneTest, WhileNotStartedMovementIsIgnoredButAReleaseClearsTheReference) {
    Open({Parse(kRoom)});
    Play();
    const Vec3 start = BallAt();
    const Vec2 down{100, 300};
    Pointer(Phase::Down, down);
    Pointer(Phase::Move, down);
    ASSERT_EQ(TheBall()->SwipeReference(), down);
    TheBall()->isGameStarted = false;
    Drag(down, down + Vec2{200, 0}, 4);
    driver->Wait(0.3);
    EXPECT_NEAR(BallAt().x, start.x, 0.05f);
    EXPECT_EQ(TheBall()->SwipeReference(), down);
    // A frame may hold no physics step, and then no step sees its release; press again until one does.
    for (int attempt = 0; attempt < 3; ++attempt) {
        const double before = Engine_().clock.fixedTime;
        Pointer(Phase::Up, down + Vec2{200, 0});
        if (Engine_().clock.fixedTime != before) break;
        Pointer(Phase::Down, down + Vec2{200, 0});
    }
    EXPECT_EQ(TheBall()->SwipeReference(), Vec2{});
}

TEST_F(PaintMazeSceneTest, ReleaseDuringARollKeepsTheReferenceForTheNextTouch) {
    Open({Parse(kRoom)});
    Play();
    const Vec3 start = BallAt();
    const Vec2 down{100, 300}, swiped{180, 300};
    Pointer(Phase::Down, down);
    Pointer(Phase::Move, swiped);
    Pointer(Phase::Move, swiped);
    ASSERT_TRUE(TheBall()->IsTravelling());
    Pointer(Phase::Up, swiped);
    EXPECT_EQ(TheBall()->SwipeReference(), swiped) << "released during the roll";
    driver->Wait(0.5);
    ASSERT_FALSE(TheBall()->IsTravelling());
    // A fresh touch 30 px above where the roll began rolls forward at once, with no drag.
    Pointer(Phase::Down, swiped + Vec2{0, 30});
    Pointer(Phase::Move, swiped + Vec2{0, 30});
    driver->Wait(0.5);
    EXPECT_NEAR(BallAt().x, start.x + 2, 0.1f);
    EXPECT_NEAR(BallAt().z, start.z + 2, 0.1f);
}

TEST_F(PaintMazeSceneTest, ArrowKeysAndWasdRollInTheirDirections) {
    Open({Parse(kRoom)});
    Play();
    struct Step {
        KeyCode key;
        float x, z;  // where the ball comes to rest, from the middle of the room
    };
    const Step steps[] = {{KeyCode::Right, 2, 0}, {KeyCode::Up, 2, 2},  {KeyCode::A, -2, 2}, {KeyCode::S, -2, -2},
                          {KeyCode::D, 2, -2},    {KeyCode::W, 2, 2},   {KeyCode::Left, -2, 2}, {KeyCode::Down, -2, -2}};
    const Vec3 start = BallAt();
    for (const Step& s : steps) {
        driver->Key(s.key);
        driver->Wait(0.6);
        EXPECT_NEAR(BallAt().x, start.x + s.x, 0.1f) << static_cast<int>(s.key);
        EXPECT_NEAR(BallAt().z, start.z + s.z, 0.1f) << static_cast<int>(s.key);
    }
}

TEST_F(PaintMazeSceneTest, ARollPaintsEachTileOnceAndRollingBackRaisesDustWithoutRepainting) {
    Open({Parse(kCorridor)});
    Play();
    const Vec3 start = BallAt();
    std::vector<GroundPiece*> row;
    for (int i = 1; i <= 5; ++i) row.push_back(TileAt(start.x + static_cast<float>(i), start.z));
    for (GroundPiece* tile : row) {
        ASSERT_NE(tile, nullptr);
        EXPECT_FALSE(tile->isColored);
    }
    driver->Key(KeyCode::Right);
    driver->Wait(0.8);
    EXPECT_NEAR(BallAt().x, start.x + 5, 0.1f);
    const Color mark(0, 0, 0, 1);
    for (GroundPiece* tile : row) {
        EXPECT_TRUE(tile->isColored);
        EXPECT_EQ(tile->GetComponent<MeshRenderer>()->material().color, TheBall()->SelectedColor());
        tile->GetComponent<MeshRenderer>()->material().color = mark;
        tile->gameObject()->GetComponentInChildren<ParticleSystem>()->Clear();
    }
    EXPECT_FALSE(Manager()->levelClear);

    driver->Key(KeyCode::Left);
    driver->Wait(0.3);
    for (GroundPiece* tile : row) {
        EXPECT_EQ(tile->GetComponent<MeshRenderer>()->material().color, mark) << "painted once only";
        EXPECT_GT(tile->gameObject()->GetComponentInChildren<ParticleSystem>()->particleCount(), 0) << "dust on the way back";
    }
    driver->Wait(0.5);
    driver->Key(KeyCode::Up);
    driver->Wait(0.5);
    EXPECT_TRUE(Manager()->levelClear);
}

TEST_F(PaintMazeSceneTest, CompletionStopsARollWhereItIs) {
    Open({Parse(kRoom)});
    Play();
    const Vec3 start = BallAt();
    GroundPiece* last = TileAt(start.x + 1, start.z);
    ASSERT_NE(last, nullptr);
    PaintAllBut(last);
    ASSERT_FALSE(Manager()->levelClear);
    driver->Key(KeyCode::Right);
    driver->Wait(1);
    EXPECT_TRUE(Manager()->levelClear);
    EXPECT_LT(BallAt().x, start.x + 1.7f) << "the ball stopped before the wall";
    EXPECT_EQ(TheBall()->speed, 0);
}

TEST_F(PaintMazeSceneTest, OneRollPaintingEverythingCompletesOnce) {
    Open({Parse(kTiny)});
    Play();
    driver->Key(KeyCode::Right);
    driver->Wait(5);
    EXPECT_EQ(AdShows(), 1);
    EXPECT_EQ(Stored(), 1) << "one level higher, not two";
}

TEST_F(PaintMazeSceneTest, StarsByTheTimeFromTheTap) {
    Open({Parse(kTiny)});
    driver->Wait(1);
    EXPECT_EQ(Clock()->timeCount, 0) << "the clock waits for the tap";
    Play();
    driver->Wait(0.5);
    EXPECT_GT(Clock()->timeCount, 0.4f);

    struct Case {
        float seconds;
        int stars;
    };
    for (const Case& c : {Case{20, 3}, Case{60, 2}, Case{60.01f, 1}}) {
        Open({Parse(kTiny)});
        Play();
        Clock()->timeCount = c.seconds;
        PaintAllBut(nullptr);
        driver->Wait(2);
        EXPECT_EQ(StarsShown(), c.stars) << c.seconds << " s";
    }
}

TEST_F(PaintMazeSceneTest, AfterCompletionAdThenStarsOneByOneThenTheNextLevel) {
    Open({Parse(kTiny)}, 3);
    Play();
    PM::GameManager* first = Manager();
    PaintAllBut(nullptr);
    EXPECT_TRUE(Active("LevelComplete"));
    EXPECT_FALSE(Active("LevelHud"));
    EXPECT_TRUE(Active("starBg"));
    struct Moment {
        double at;
        int ads, stars;
    };
    double now = 0;
    for (const Moment& m : {Moment{0.45, 0, 0}, Moment{0.55, 1, 1}, Moment{1.05, 1, 2}, Moment{1.55, 1, 3}}) {
        driver->Wait(m.at - now);
        now = m.at;
        EXPECT_EQ(AdShows(), m.ads) << m.at;
        EXPECT_EQ(StarsShown(), m.stars) << m.at;
    }
    driver->Wait(4.15 - now);
    EXPECT_EQ(Stored(), 3);
    EXPECT_EQ(Manager(), first);
    driver->Wait(0.1);
    EXPECT_EQ(Stored(), 4);
    ASSERT_NE(Manager(), nullptr);
    EXPECT_NE(Manager(), first);
    EXPECT_FALSE(Manager()->levelClear);
    EXPECT_EQ(driver->TextOf("txtLevelNo").value_or(""), "Level 5");
}

// Both the button and the automatic advance 4.2 s after completion lead on: tapped in the very frame
// the advance fires (the middle one), the level still goes up by one.
TEST_F(PaintMazeSceneTest, NextLevelTappedAsTheAutomaticAdvanceFiresAdvancesOnce) {
    options.openWindow = false;  // nothing here looks at pixels
    for (int frames = 249; frames <= 251; ++frames) {
        SCOPED_TRACE(frames);
        Open({Parse(kTiny), Parse(kTiny), Parse(kTiny), Parse(kTiny)}, 0);
        Play();
        PaintAllBut(nullptr);
        driver->Frames(frames);
        driver->Tap("btnNext");  // gone once the next level stands
        driver->Frames(5);
        EXPECT_EQ(Stored(), 1);
        EXPECT_EQ(driver->TextOf("txtLevelNo").value_or(""), "Level 2");
    }
}

TEST_F(PaintMazeSceneTest, RestartOrSkipWhileTheNextLevelIsPending) {
    struct Case {
        const char* button;
        int raise;
    };
    for (const Case& c : {Case{"btnRestart", 0}, Case{"btnSkip", 1}}) {
        Open({Parse(kTiny)}, 7);
        Play();
        PaintAllBut(nullptr);
        driver->Wait(2);
        ASSERT_TRUE(driver->Tap(c.button)) << c.button;
        driver->Wait(3.5);
        EXPECT_EQ(Stored(), 7 + c.raise) << c.button;
        EXPECT_FALSE(Manager()->levelClear) << c.button;
    }
}

TEST_F(PaintMazeSceneTest, ClockRunningOutEndsTheLevelAndTryAgainReplaysIt) {
    Open({Parse(kRoom)}, 2);
    Play();
    Clock()->timeCount = 89.9f;
    driver->Wait(0.2);
    EXPECT_TRUE(Active("LevelNotComplete"));
    EXPECT_FALSE(Active("Slider"));
    EXPECT_FALSE(TheBall()->enabled());
    const Vec3 at = BallAt();
    driver->Key(KeyCode::Right);
    driver->Wait(0.6);
    EXPECT_NEAR(BallAt().x, at.x, 0.05f) << "the ball no longer moves";
    EXPECT_EQ(AdShows(), 1);

    PM::GameManager* ended = Manager();
    ASSERT_TRUE(driver->Tap("btnPlayAgain"));
    driver->Frames(3);
    EXPECT_NE(Manager(), ended);
    EXPECT_EQ(Stored(), 2);
    EXPECT_FALSE(Active("LevelNotComplete"));
    EXPECT_TRUE(Active("Slider"));
}

// Played out frame by frame from the tap: the level is still on a moment before 90 s and over just after.
TEST_F(PaintMazeSceneTest, TheClockRunsOutAtNinetySecondsOfPlay) {
    options.openWindow = false;  // a minute and a half of frames, none of them looked at
    Open({Parse(kRoom)});
    driver->Wait(1);  // time before the tap does not count
    Play();
    driver->Wait(89.85);
    EXPECT_NEAR(Clock()->timeCount, 89.9f, 0.05f);
    EXPECT_FALSE(Active("LevelNotComplete")) << "over before its time";
    EXPECT_TRUE(TheBall()->enabled());
    driver->Wait(0.2);
    EXPECT_TRUE(Active("LevelNotComplete")) << "still on after 90 s";
    EXPECT_FALSE(TheBall()->enabled());
}

// A level cleared just before the end holds its time and is never timed out afterwards.
TEST_F(PaintMazeSceneTest, CompletionStopsTheClockShortOfRunningOut) {
    Open({Parse(kTiny)});
    Play();
    Clock()->timeCount = 89.8f;
    PaintAllBut(nullptr);
    driver->Frames(2);
    const float held = Clock()->timeCount;
    EXPECT_LT(held, 89.9f);
    driver->Wait(1);
    EXPECT_EQ(Clock()->timeCount, held);
    EXPECT_TRUE(Active("LevelComplete"));
    EXPECT_FALSE(Active("LevelNotComplete"));
    EXPECT_TRUE(TheBall()->enabled());
}

TEST_F(PaintMazeSceneTest, HelpHoldsTheClockAndTheBall) {
    Open({Parse(kRoom)});
    Play();
    driver->Wait(0.2);
    ASSERT_TRUE(driver->Tap("btnHelp"));
    driver->Wait(0.5);
    const float held = Clock()->timeCount;
    driver->Wait(1);
    EXPECT_EQ(Clock()->timeCount, held);
    EXPECT_FALSE(TheBall()->isGameStarted);
    ASSERT_TRUE(driver->Tap("btnHelpBack"));
    driver->Wait(0.5);
    EXPECT_GT(Clock()->timeCount, held);
    EXPECT_TRUE(TheBall()->isGameStarted);
}

// The information panel takes the help panel's place instead of opening over it, and Back brings
// the help panel again: never both on the screen.
TEST_F(PaintMazeSceneTest, HelpAndInformationShowOneAtATime) {
    Open({Parse(kRoom)});
    auto shown = [&](const char* name) {
        return std::fabs(dynamic_cast<RectTransform*>(driver->Find(name)->transform())->anchoredPosition.y) < 1;
    };
    ASSERT_TRUE(driver->Tap("btnHelp"));
    driver->Wait(0.6);
    EXPECT_TRUE(shown("helpPanel"));
    EXPECT_FALSE(shown("infoPanel"));
    ASSERT_TRUE(driver->Tap("btnInfo"));
    driver->Wait(0.6);
    EXPECT_FALSE(shown("helpPanel"));
    EXPECT_TRUE(shown("infoPanel"));
    ASSERT_TRUE(driver->Tap("btnInfoBack"));
    driver->Wait(0.6);
    EXPECT_TRUE(shown("helpPanel"));
    EXPECT_FALSE(shown("infoPanel"));
}

// A restart is drawn from its first frame as the level at its start: the level built, the
// completed and time-up panels hidden, and the camera's glide starting from the same place however
// long the rebuild took (here a 0.3 s frame follows it).
TEST_F(PaintMazeSceneTest, ARestartStartsCleanAndGlidesFromTheSamePlace) {
    Open({Parse(kRoom)});
    auto glide = [&] { return Engine_().FindObjectOfType<CameraController>(); };
    std::vector<Vec3> firstDrawn;
    for (int restart = 0; restart < 2; ++restart) {
        driver->AfterEachFrame([&] {
            EXPECT_FALSE(Active("LevelComplete"));
            EXPECT_FALSE(Active("LevelNotComplete"));
            EXPECT_FALSE(Engine_().FindObjectsOfType<GroundPiece>().empty());
        });
        ASSERT_TRUE(driver->Tap("btnRestart"));
        driver->AfterEachFrame(nullptr);
        CameraController* camera = glide();
        ASSERT_NE(camera, nullptr);
        const Vec3 before = camera->transform()->GetPosition();
        firstDrawn.push_back(before);
        driver->GetRuntime().Tick(0.3);
        // That frame counts as one of 1/60 s: the camera covers a twelfth of the way, no more.
        const Vec3 after = camera->transform()->GetPosition();
        EXPECT_NEAR(after.y - camera->position.y, (before.y - camera->position.y) * (1 - 5.0f / 60), 1e-3f);
        driver->Wait(1.5);
    }
    EXPECT_NEAR(firstDrawn[0].y, firstDrawn[1].y, 1e-4f);
    EXPECT_NEAR(firstDrawn[0].z, firstDrawn[1].z, 1e-4f);
}

// Home leaves like every game's (here, with no scene loader, at once), never through a flash of the
// maze's loading screen.
TEST_F(PaintMazeSceneTest, HomeGoesStraightToTheMenu) {
    Open({Parse(kRoom)});
    ASSERT_TRUE(driver->Tap("btnHome"));
    EXPECT_FALSE(Active("loadScreen"));
    EXPECT_EQ(Engine_().scenes.GetActiveScene().buildIndex, 0);
}

// The whole maze shows below the top bar, the smallest level and the largest alike.
TEST_F(PaintMazeSceneTest, CameraFramesTheWholeMaze) {
    int largest = 0;
    size_t largestArea = 0;
    for (int i = 0; i < PM::levelFileCount; ++i) {
        std::string error;
        auto level = PM::LoadLevelFile(PM::LevelFilePath(i), &error);
        ASSERT_TRUE(level) << i << ": " << error;
        const size_t area = static_cast<size_t>(level->width * level->depth);
        if (area > largestArea) largestArea = area, largest = i;
    }
    for (int stored : {0, largest}) {
        Open({}, stored);
        driver->Wait(2);  // the glide settles
        auto* camera = Engine_().FindObjectOfType<Camera>();
        ASSERT_NE(camera, nullptr);
        const float w = static_cast<float>(camera->pixelWidth()), h = static_cast<float>(camera->pixelHeight());
        const float barBottom = h * (1 - 340.0f / 1920.0f);
        for (GroundPiece* piece : Engine_().FindObjectsOfType<GroundPiece>())
            for (float dx : {-0.5f, 0.5f})
                for (float dz : {-0.5f, 0.5f}) {
                    const Vec3 p = piece->transform()->GetPosition();
                    const Vec2 s = camera->WorldToScreenPoint({p.x + dx, 0.15f, p.z + dz});
                    EXPECT_GE(s.x, 0) << "level " << stored + 1;
                    EXPECT_LE(s.x, w) << "level " << stored + 1;
                    EXPECT_GE(s.y, 0) << "level " << stored + 1;
                    EXPECT_LE(s.y, barBottom) << "level " << stored + 1;
                }
    }
}

CanvasRect RectOf(SceneObject* object) {
    auto* rect = object ? dynamic_cast<RectTransform*>(object->transform()) : nullptr;
    return rect ? rect->WorldRect() : CanvasRect{};
}

bool Apart(float a0, float a1, float b0, float b1) { return a1 <= b0 || b1 <= a0; }

int LargestLevel() {
    int largest = 0;
    size_t largestArea = 0;
    for (int i = 0; i < PM::levelFileCount; ++i) {
        auto level = PM::LoadLevelFile(PM::LevelFilePath(i), nullptr);
        const size_t area = level ? static_cast<size_t>(level->width * level->depth) : 0;
        if (area > largestArea) largestArea = area, largest = i;
    }
    return largest;
}

const Shape kShapes[] = {
    {"9:16", 540, 960, {0, 0, 1080, 1920}, false},
    {"9:19.5", 450, 975, {0, -210, 1080, 2340}, false},
    {"3:4", 720, 960, {-180, 0, 1440, 1920}, false},
    {"16:10", 1280, 800, {-996, 0, 3072, 1920}, true},
    {"16:9", 1280, 720, {-1166.67f, 0, 3413.33f, 1920}, true},
    {"21:9", 1680, 720, {-1700, 0, 4480, 1920}, true},
};

// Where the maze shows on the canvas: the box round every tile's and wall's corners, seen by the
// camera at rest.
CanvasRect MazeOnCanvas(Engine& engine, const Shape& shape) {
    auto* camera = engine.FindObjectOfType<Camera>();
    if (!camera) return {};
    camera->SetPixelSize(shape.width, shape.height);
    float left = 1e9f, right = -1e9f, bottom = 1e9f, top = -1e9f;
    auto see = [&](Vec3 centre, float low, float high) {
        for (float dx : {-0.5f, 0.5f})
            for (float dz : {-0.5f, 0.5f})
                for (float dy : {low, high}) {
                    const Vec2 s = camera->WorldToScreenPoint({centre.x + dx, dy, centre.z + dz});
                    const float x = shape.visible.x + s.x / static_cast<float>(shape.width) * shape.visible.width;
                    const float y = shape.visible.y + s.y / static_cast<float>(shape.height) * shape.visible.height;
                    left = std::min(left, x), right = std::max(right, x), bottom = std::min(bottom, y), top = std::max(top, y);
                }
    };
    for (GroundPiece* piece : engine.FindObjectsOfType<GroundPiece>()) see(piece->transform()->GetPosition(), 0.15f, 0.15f);
    for (MeshRenderer* part : engine.FindObjectsOfType<MeshRenderer>())
        if (part->gameObject()->name == "Wall") see(part->transform()->GetPosition(), -0.5f, 0.5f);
    return {left, bottom, right - left, top - bottom};
}

}  // namespace

// On a wide window the maze takes the height at the left and the bar, the clock, the prompts and
// every card stand in the column beside it; on every window the maze stays on the screen, clear of
// the bar and its clock, and the cards inside the screen's width.
TEST_F(PaintMazeSceneTest, OnAWideWindowTheMazeTakesTheHeightAndTheColumnStandsBesideIt) {
    options.openWindow = false;
    const int largest = LargestLevel();
    for (const Shape& window : kShapes) {
        shape = window;
        for (int stored : {0, largest}) {
            SCOPED_TRACE(std::string(window.name) + " level " + std::to_string(stored + 1));
            Open({}, stored);
            driver->Wait(2);  // the glide settles
            const CanvasRect maze = MazeOnCanvas(Engine_(), window);
            const CanvasRect& v = window.visible;
            EXPECT_GE(maze.x, v.x);
            EXPECT_LE(maze.x + maze.width, v.x + v.width);
            EXPECT_GE(maze.y, v.y);
            EXPECT_LE(maze.y + maze.height, v.y + v.height);
            if (window.wide) {
                EXPECT_GE(maze.height, 0.8f * v.height) << "the maze does not take the height";
            }

            SceneObject* menu = driver->Find("MainMenu");
            ASSERT_NE(menu, nullptr);
            // Shown now: the bar, the clock and the prompts, clear of the maze on a wide window and
            // the bar and clock on every window.
            for (const char* name : {"TopBar", "Slider", "TapPill", "btnLevels", "btnDailyMaze"}) {
                const CanvasRect r = RectOf(driver->Find(name));
                EXPECT_GT(r.width, 0) << name;
                EXPECT_GE(r.x, v.x) << name;
                EXPECT_LE(r.x + r.width, v.x + v.width) << name;
                const bool apart = Apart(r.x, r.x + r.width, maze.x, maze.x + maze.width) ||
                                   Apart(r.y, r.y + r.height, maze.y, maze.y + maze.height);
                if (window.wide || std::string(name) == "TopBar" || std::string(name) == "Slider") {
                    EXPECT_TRUE(apart) << name << " overlaps the maze";
                }
            }
            // The cards, shown later (some wait below the screen): within the width, beside the maze.
            auto cardOf = [&](const char* panel, const char* card) {
                SceneObject* cover = menu->FindChild(panel);
                return cover ? cover->FindChild(card) : nullptr;
            };
            SceneObject* levelMap = menu->FindChild("LevelMap");
            const std::pair<const char*, SceneObject*> cards[] = {
                {"LevelComplete", cardOf("LevelComplete", "Card")},
                {"LevelNotComplete", cardOf("LevelNotComplete", "Card")},
                {"helpPanel", cardOf("helpPanel", "Card")},
                {"infoPanel", cardOf("infoPanel", "Card")},
                {"LevelMapCard", levelMap ? levelMap->FindChild("LevelMapPanel")->FindChild("LevelMapCard") : nullptr},
            };
            for (const auto& [name, card] : cards) {
                ASSERT_NE(card, nullptr) << name;
                const CanvasRect r = RectOf(card);
                EXPECT_GE(r.x, v.x) << name;
                EXPECT_LE(r.x + r.width, v.x + v.width) << name;
                if (window.wide) {
                    EXPECT_TRUE(Apart(r.x, r.x + r.width, maze.x, maze.x + maze.width)) << name << " overlaps the maze";
                }
            }
        }
    }
}

// A window that turns wide while the maze waits frames the maze again and moves the bar and prompts
// beside it; turning back gives the phone's places.
TEST_F(PaintMazeSceneTest, AWindowThatChangesShapeFramesTheMazeAgain) {
    options.openWindow = false;
    shape = kShapes[0];
    Open({Parse(kRoom)});
    driver->Wait(2);
    const CanvasRect phonePill = RectOf(driver->Find("TapPill"));
    ShowAs(kShapes[4]);
    driver->Wait(2);
    const CanvasRect maze = MazeOnCanvas(Engine_(), kShapes[4]);
    const CanvasRect pill = RectOf(driver->Find("TapPill"));
    EXPECT_GE(maze.height, 0.8f * kShapes[4].visible.height);
    EXPECT_TRUE(Apart(pill.x, pill.x + pill.width, maze.x, maze.x + maze.width));
    ShowAs(kShapes[0]);
    driver->Wait(2);
    EXPECT_NEAR(RectOf(driver->Find("TapPill")).Center().x, phonePill.Center().x, 0.01f);  // the pill breathes
    EXPECT_LE(MazeOnCanvas(Engine_(), kShapes[0]).x + 1, kShapes[0].visible.x + kShapes[0].visible.width);
}

namespace {

// The level title fits between the restart button and the help button, on one line, at every length
// of level number and on a tall and a wide window: read from the drawn frame, where the title is the
// only white in the bar.
TEST(PaintMazeTitle, FitsBetweenItsButtonsOnOneLine) {
    struct Window {
        int width, height;
    };
    for (const Window window : {Window{540, 960}, Window{1280, 720}}) {
        for (const int stored : {0, 9, 99, 999}) {
            SCOPED_TRACE("level " + std::to_string(stored + 1) + " at " + std::to_string(window.width) + "x" +
                         std::to_string(window.height));
            RuntimeOptions options = SceneDriver::TestOptions();
            options.windowWidth = window.width;
            options.windowHeight = window.height;
            SceneDriver driver(
                [](Engine& e) {
                    for (const char* name : {"Menu", "FourInARow", "TicTakToe", "UnlockPuzzle"}) e.scenes.AddScene(name, [](Engine&) {});
                    e.scenes.AddScene("PaintMaze", [](Engine& b) { BuildPaintMazeScene(b, {Parse(kRoom)}); });
                },
                options);
            driver.GetEngine().settings.SetInt(PM::levelKey, stored);
            driver.LoadScene("PaintMaze");
            driver.Frames(3);
            ASSERT_EQ(driver.TextOf("txtLevelNo").value_or(""), "Level " + std::to_string(stored + 1));

            ScreenshotPixels shot;
            ASSERT_TRUE(shot.Take(driver, "title.png"));
            auto pixelRect = [&](const std::string& name) {
                auto* rect = dynamic_cast<RectTransform*>(driver.Find(name)->transform());
                const CanvasRect r = rect->WorldRect();
                const Vec2 a = driver.GetRuntime().CanvasToPixel({r.x, r.y});
                const Vec2 b = driver.GetRuntime().CanvasToPixel({r.x + r.width, r.y + r.height});
                // x grows right; rows are counted from the top of the picture.
                return SDL_Rect{static_cast<int>(a.x), shot.Height() - static_cast<int>(b.y), static_cast<int>(b.x - a.x),
                                static_cast<int>(b.y - a.y)};
            };
            const SDL_Rect restart = pixelRect("btnRestart"), help = pixelRect("btnHelp");
            int left = shot.Width(), right = -1, top = shot.Height(), bottom = -1;
            for (int y = restart.y; y < restart.y + restart.h; ++y)
                for (int x = 0; x < shot.Width(); ++x) {
                    const ScreenshotPixels::Rgb c = shot.At(x, y);
                    if (c.r < 235 || c.g < 235 || c.b < 235) continue;
                    left = std::min(left, x), right = std::max(right, x);
                    top = std::min(top, y), bottom = std::max(bottom, y);
                }
            ASSERT_GE(right, 0) << "no title drawn";
            // The buttons are drawn over the title, so a title too long shows up to their very edge.
            constexpr int kClear = 4;
            EXPECT_GE(left, restart.x + restart.w + kClear) << "the title runs under the restart button";
            EXPECT_LE(right, help.x - kClear) << "the title runs under the help button";
            EXPECT_LT(bottom - top, restart.h * 0.6) << "the title takes more than one line";
        }
    }
}

}  // namespace

namespace {

int Built(SceneDriver& driver) { return driver.GetEngine().FindObjectOfType<LevelManager>()->BuiltIndex(); }

// The map replays any level reached without lowering the stored level, and playing the stored level
// from it (or clearing a replay, or skipping it) goes on as the rules have it.
TEST_F(PaintMazeSceneTest, TheLevelMapReplaysAReachedLevelAndKeepsTheStoredLevel) {
    Open({Parse(kTiny), Parse(kTiny), Parse(kTiny), Parse(kTiny)}, 2);
    ASSERT_EQ(Built(*driver), 2);
    ASSERT_TRUE(driver->Tap("btnLevels"));
    EXPECT_TRUE(Active("LevelMapPanel"));
    EXPECT_TRUE(Active("btnMapLevel2")) << "the stored level's own tile";
    EXPECT_FALSE(Active("btnMapLevel3")) << "not reached yet";
    EXPECT_EQ(driver->TextOf("txtMapTime").value_or(""), "") << "no time kept for level 1 yet";

    ASSERT_TRUE(driver->Tap("btnMapLevel0"));
    driver->Frames(3);
    EXPECT_EQ(Built(*driver), 0);
    EXPECT_EQ(driver->TextOf("txtLevelNo").value_or(""), "Level 1");
    ASSERT_TRUE(driver->Tap("btnRestart"));
    driver->Frames(3);
    EXPECT_EQ(Built(*driver), 0) << "a restart replays the same level";

    Play();
    driver->Key(KeyCode::Right);
    driver->Wait(5);
    EXPECT_EQ(Stored(), 2) << "clearing a replay leaves the stored level";
    EXPECT_EQ(Built(*driver), 2) << "and goes back to it";
    EXPECT_EQ(driver->TextOf("txtLevelNo").value_or(""), "Level 3");

    // The map now shows level 1's stars and time.
    ASSERT_TRUE(driver->Tap("btnLevels"));
    SceneObject* first = driver->Find("btnMapLevel0");
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first->FindChild("txtMapTime")->GetComponent<Text>()->text, "");
    EXPECT_EQ(first->FindChild("imgMapStar2")->GetComponent<Image>()->color, ui::palette::accent);

    // A skipped replay goes back without raising either.
    ASSERT_TRUE(driver->Tap("btnMapLevel1"));
    driver->Frames(3);
    ASSERT_EQ(Built(*driver), 1);
    ASSERT_TRUE(driver->Tap("btnSkip"));
    driver->Frames(3);
    EXPECT_EQ(Stored(), 2);
    EXPECT_EQ(Built(*driver), 2);

    // The stored level from its own tile advances as ever.
    ASSERT_TRUE(driver->Tap("btnLevels"));
    ASSERT_TRUE(driver->Tap("btnMapLevel2"));
    driver->Frames(3);
    Play();
    driver->Key(KeyCode::Right);
    driver->Wait(5);
    EXPECT_EQ(Stored(), 3);
    EXPECT_EQ(Built(*driver), 3);
}

TEST_F(PaintMazeSceneTest, LeavingThePaintMazeEndsAReplay) {
    Open({Parse(kTiny), Parse(kTiny), Parse(kTiny)}, 2);
    ASSERT_TRUE(driver->Tap("btnLevels"));
    ASSERT_TRUE(driver->Tap("btnMapLevel0"));
    driver->Frames(3);
    ASSERT_EQ(Built(*driver), 0);
    driver->LoadScene(0);
    driver->Frames(2);
    driver->LoadScene("PaintMaze");
    driver->Frames(3);
    EXPECT_EQ(Built(*driver), 2);
    EXPECT_EQ(driver->TextOf("txtLevelNo").value_or(""), "Level 3");
}

}  // namespace

namespace {

KeyCode KeyFor(PM::Cell roll) {
    if (roll == PM::kRight) return KeyCode::Right;
    if (roll == PM::kLeft) return KeyCode::Left;
    return roll == PM::kForward ? KeyCode::Up : KeyCode::Down;
}

// The arrow shows the solver's first roll; rolling as each hint says (the second one paid for by a
// rewarded advertisement) finishes the level, whose stars then say a hint was used.
TEST_F(PaintMazeSceneTest, HintsShowTheSolversNextRollAndFollowingThemFinishesTheLevel) {
    const PM::Level corridor = Parse(kCorridor);
    Open({corridor});
    EXPECT_FALSE(Active("btnHint")) << "no hint before play";
    Play();
    MazeHint* hint = Engine_().FindObjectOfType<MazeHint>();
    ASSERT_NE(hint, nullptr);
    ASSERT_TRUE(driver->Tap("btnHint"));
    const std::optional<PM::Solution> solution = PM::Solve(corridor);
    ASSERT_TRUE(solution && !solution->rolls.empty());
    ASSERT_TRUE(hint->Shown());
    EXPECT_EQ(*hint->Shown(), solution->rolls.front());
    SceneObject* arrow = driver->Find("HintArrow");
    ASSERT_NE(arrow, nullptr);
    const Vec3 ahead = arrow->transform()->GetPosition() - BallAt();
    EXPECT_NEAR(ahead.x, static_cast<float>(solution->rolls.front().x) * 0.95f, 0.05f);
    EXPECT_NEAR(ahead.z, static_cast<float>(solution->rolls.front().z) * 0.95f, 0.05f);
    EXPECT_EQ(driver->Find("btnHint")->FindChild("Text")->GetComponent<Text>()->text, "Hint for an ad")
        << "the free one is used";

    for (int roll = 0; roll < 10 && !Manager()->levelClear; ++roll) {
        ASSERT_TRUE(hint->Shown()) << "roll " << roll;
        driver->Key(KeyFor(*hint->Shown()));
        driver->Wait(0.8);
        EXPECT_FALSE(Active("HintArrow")) << "the arrow goes with the roll";
        if (Manager()->levelClear) break;
        if (roll == 0) {
            // The next one comes with an advertisement watched to its reward.
            ASSERT_FALSE(ads->rewardedAds.empty());
            ads->rewardedAds.back()->CompleteLoad();
            ASSERT_TRUE(driver->Tap("btnHint"));
            ads->rewardedAds.back()->EarnReward();
            ads->rewardedAds.back()->Close();
            driver->Frames(1);
        } else {
            ASSERT_TRUE(hint->Give());
        }
    }
    EXPECT_TRUE(Manager()->levelClear);
    EXPECT_GE(hint->HintsGiven(), 2);
    driver->Wait(2);
    EXPECT_TRUE(Active("txtHintUsed"));
}

TEST_F(PaintMazeSceneTest, ALevelFinishedWithoutAHintSaysNothingOfHints) {
    Open({Parse(kTiny)});
    Play();
    driver->Key(KeyCode::Right);
    driver->Wait(2.5);
    ASSERT_TRUE(Manager()->levelClear);
    EXPECT_FALSE(Active("txtHintUsed"));
}

}  // namespace

namespace {

// Today's maze is built from the date, played on the terms of a replay (the stored level stays), and
// counted in the statistics as the day's.
TEST_F(PaintMazeSceneTest, TheDailyMazeIsTodaysAndLeavesTheStoredLevel) {
    Open({Parse(kTiny), Parse(kTiny)}, 1);
    ASSERT_TRUE(driver->Tap("btnDailyMaze"));
    driver->Frames(3);
    EXPECT_EQ(driver->TextOf("txtLevelNo").value_or(""), "Daily maze");
    const PM::Level today = PM::DailyMaze(PM::Today());
    EXPECT_EQ(static_cast<int>(Manager()->TileCount()), today.FloorCount());

    Play();
    MazeHint* hint = Engine_().FindObjectOfType<MazeHint>();
    ASSERT_NE(hint, nullptr);
    for (int roll = 0; roll < 60 && !Manager()->levelClear; ++roll) {
        ASSERT_TRUE(hint->Give()) << "roll " << roll;
        driver->Key(KeyFor(*hint->Shown()));
        driver->Wait(1.2);
    }
    ASSERT_TRUE(Manager()->levelClear);
    driver->Frames(2);
    const platform::JsonValue daily = Statistics::Of(Engine_()).ToJson()["PaintMaze"]["daily"];
    EXPECT_EQ(daily["cleared"], 1);
    EXPECT_EQ(daily["streak"], 1);
    EXPECT_EQ(daily["lastDate"], PM::DayText(PM::Today()));
    driver->Wait(4.5);
    EXPECT_EQ(Stored(), 1) << "the daily maze passes no level";
    EXPECT_EQ(driver->TextOf("txtLevelNo").value_or(""), "Level 2");
}

}  // namespace
