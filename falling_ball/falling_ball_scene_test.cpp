/*
 * Plays the falling ball scene through a scripted driver and checks its rules from outside: taps,
 * score, lives, respawns, spawned bars, pause, stored best score, sound and interstitials. The
 * fixture registers a scene list, enters the falling ball by way of the menu, and reaches the live
 * objects by name or through their Instance lookups. Tests then run a set number of frames or
 * seconds and compare heights, counts and label texts with figures worked out from the rules.
 * Collisions are often delivered by calling the trigger callback directly, so a test need not
 * steer the ball into place. Engine-wide state such as settings, the paused listener and the
 * advertising manager outlasts a scene load, so tests that run several cases reset it themselves.
 * The last test builds its own driver, because it needs drawn frames.
 */
#include "falling_ball/falling_ball_scene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "falling_ball/game_manager.h"
#include "falling_ball/new_best.h"
#include "falling_ball/pause_control.h"
#include "falling_ball/player_controller.h"
#include "falling_ball/score_manager.h"
#include "falling_ball/spawner.h"
#include "falling_ball/ui_manager.h"
#include "falling_ball/world_templates.h"
#include "platform/ads/scripted_ad_service.h"
#include "platform/audio/audio_listener.h"
#include "platform/core/engine.h"
#include "platform/device/device.h"
#include "platform/effects/screen_particles.h"
#include "platform/core/settings.h"
#include "platform/render/mesh_renderer.h"
#include "platform/testing/scene_driver.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/canvas.h"
#include "shell/app_delegate.h"
#include "shell/google_ad_manager.h"

// The sanitizer build's count of heap bytes in use; absent elsewhere.
extern "C" size_t __sanitizer_get_current_allocated_bytes() __attribute__((weak));

namespace {

using namespace platform;
using Plummet::GameManager;
using Plummet::PlayerController;
using Plummet::ScoreManager;
using Plummet::UIManager;

// The falling ball's place in the order Register adds the scenes, counted from 0: the menu is 0,
// the four puzzles are 1 to 4. Adding or moving a scene there changes this number.
constexpr int kPlummetScene = 5;

// The build's scene list with the falling ball in its place; the menu holds an advertising manager
// served by a scripted service when asked.
class FallingBallScene : public ::testing::Test {
protected:

    // The menu's builder reads withAds when the menu loads, not when it is registered, so a test
    // must set the flag before Open. It also looks for an existing manager first, because the
    // manager outlives the menu and a second visit would otherwise make another.
    void Register(Engine& engine) {
        engine.scenes.AddScene("Menu", [this](Engine& e) {
            if (!withAds || GoogleAdManager::Instance.Get(e)) return;
            e.CreateObject("GoogleAdManager")->AddComponent<GoogleAdManager>()->service = ads;
        });
        // Empty scenes that only hold build indexes 1 to 4, so that the falling ball lands on 5.
        for (const char* name : {"FourInARow", "TicTakToe", "UnlockPuzzle", "PaintMaze"})
            engine.scenes.AddScene(name, [](Engine&) {});
        engine.scenes.AddScene("Plummet", BuildFallingBallScene);
    }

    // Passes through the menu first, so an advertising manager exists before the falling ball is
    // built, and calling it again always gives a fresh round. The failed assertion in here leaves
    // only this helper, not the test that called it.
    void Open() {
        driver.LoadScene(0);
        driver.Frames(1);
        driver.LoadScene("Plummet");
        driver.Frames(2);
        ASSERT_TRUE(GameManager::Instance.Get(GetEngine()));
    }
    // The tap itself takes frames of game time, so tests that count frames read their starting
    // score after this call.
    void Play() { ASSERT_TRUE(driver.Tap("tapToPlayButton")); }

    Engine& GetEngine() { return driver.GetEngine(); }
    PlayerController* Ball() { return GetEngine().FindObjectOfType<PlayerController>(); }
    // Leaves out objects already marked for destruction and inactive ones, so a count taken in the
    // frame of a removal is already the new one.
    int Count(const std::string& name) {
        int n = 0;
        for (auto& object : GetEngine().Objects())
            if (object->name == name && !object->IsDestroying() && object->activeInHierarchy()) ++n;
        return n;
    }
    bool Quitting() { return GetEngine().Extension<Application>().QuitRequested(); }
    AudioListener& Listener() { return GetEngine().Extension<AudioListener>(); }
    Handheld& Device() { return GetEngine().Extension<Handheld>(); }
    UIManager& Ui() { return *UIManager::Instance.Get(GetEngine()); }
    GameManager& Game() { return *GameManager::Instance.Get(GetEngine()); }
    float CameraY() { return driver.Find("Main Camera")->transform()->GetPosition().y; }
    // A missing label gives a text no real label carries, so a comparison fails with a readable
    // message.
    std::string TextOf(const std::string& name) { return driver.TextOf(name).value_or("<none>"); }
    // Asks for activity in the whole hierarchy, so an object under a hidden parent counts as
    // hidden. An object that does not exist counts as hidden too.
    bool Shown(const std::string& name) {
        SceneObject* object = driver.Find(name);
        return object && object->activeInHierarchy();
    }

    // What the physics system does when the ball touches a volume.
    void Touch(SceneObject* volume) {
        // Looked up on each call, since a death destroys the ball and a respawn brings a different
        // object.
        PlayerController* ball = Ball();
        ASSERT_NE(ball, nullptr);
        GetEngine().CallTriggerEnter(ball->gameObject(), volume);
    }
    void TouchHazard() { Touch(driver.Find("Ceiling")); }
    // A heart bar out of everyone's way; returns its pick-up.
    SceneObject* HeartPickUp() {
        SceneObject* bar = GetEngine().Instantiate(Plummet::world::BarTemplate(GetEngine(), Plummet::world::BarKind::Heart, Color()),
                                       Vec3{0, -40, 0}, Quat{});
        // Returns the child, not the bar. The bar stays in the scene when the pick-up goes, and a
        // caller can still reach it through Parent().
        return bar->FindChild("Heart");
    }

    bool withAds = false;
    // Shared with the manager the menu creates, so a test can complete, count and close the same
    // interstitials the manager asked for.
    std::shared_ptr<ScriptedAdService> ads = std::make_shared<ScriptedAdService>();
    // Nothing here looks at pixels, so frames go undrawn.
    static RuntimeOptions Undrawn() {
        RuntimeOptions options = SceneDriver::TestOptions();
        options.openWindow = false;
        return options;
    }
    // Declared last on purpose of order: members are destroyed in reverse, so the engine goes down
    // while withAds and ads, which the scene builders reach through this, still exist.
    SceneDriver driver{[this](Engine& e) { Register(e); }, Undrawn()};
};

TEST_F(FallingBallScene, WaitsForTheTapButTheBackKeyQuitsInEveryState) {
    Open();
    const Vec3 ballAt = Ball()->transform()->GetPosition();
    const float cameraAt = CameraY();
    driver.Wait(1);
    EXPECT_EQ(Ball()->transform()->GetPosition(), ballAt) << "the ball hangs still before the tap";
    EXPECT_EQ(CameraY(), cameraAt);
    EXPECT_EQ(ScoreManager::Instance.Get(GetEngine())->score, 0);
    EXPECT_EQ(TextOf("scoreText"), "0");
    EXPECT_TRUE(Shown("tapToPlayButton"));
    EXPECT_FALSE(Shown("gameOverPanel"));
    EXPECT_EQ(TextOf("healthText"), "3");

    struct Case {
        const char* state;
        std::function<void()> enter;
    };
    const Case cases[] = {
        {"waiting", [] {}},
        {"playing", [&] { Play(); }},
        {"game over", [&] { Game().GameOver(); driver.Frames(1); }},
    };
    // The cases build on one another in a single scene: waiting, then the tap, then the end of
    // that same round. Reordering them would change the states they test.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        c.enter();
        driver.Key(KeyCode::Escape);
        EXPECT_TRUE(Quitting());
        // The quit request stays set once made, so a fresh Application replaces it. Without that
        // the later cases would pass on the first case's request.
        GetEngine().Extension<Application>() = Application{};
    }
}

TEST_F(FallingBallScene, PlayCountsOnePointPerFrameAndScrollsTheCameraEvenAfterTheEnd) {
    Open();
    const float cameraAt = CameraY();
    Play();
    EXPECT_FALSE(Shown("tapToPlayButton"));
    // Read after the tap, because the frames the tap takes may already have scored.
    const int afterTap = ScoreManager::Instance.Get(GetEngine())->score;
    driver.Frames(60);
    EXPECT_EQ(ScoreManager::Instance.Get(GetEngine())->score, afterTap + 60);
    EXPECT_EQ(TextOf("scoreText"), std::to_string(afterTap + 60));
    // The 60 frames plus 2 for the tap are 62/60 s, which at 3 units per second is 3.1 units down.
    // The tolerance of 0.06 is just over one frame's scroll of 0.05.
    EXPECT_NEAR(CameraY(), cameraAt - 3.0f * (62.0f / 60.0f), 0.06f) << "3 units per second from the tap's frame";

    Game().GameOver();
    // One frame lets the end of the round take hold before the final score is sampled.
    driver.Frames(1);
    const int final = ScoreManager::Instance.Get(GetEngine())->score;
    const float cameraAtEnd = CameraY();
    driver.Frames(30);
    EXPECT_EQ(ScoreManager::Instance.Get(GetEngine())->score, final);
    // 30 frames are half a second, so the camera has gone another 1.5 units down while the score
    // stood still.
    EXPECT_NEAR(CameraY(), cameraAtEnd - 1.5f, 0.01f);
    EXPECT_TRUE(Shown("gameOverPanel"));
}

TEST_F(FallingBallScene, ThePointerSteersAtItsOwnSpeedByScreenHalf) {
    Open();
    Play();
    Input& input = GetEngine().input;
    // Whole-number half of the screen. With a width of 1080 it is 540: pixel 541 steers right, 539
    // steers left, and 540 itself belongs to neither side.
    const int h = input.screenWidth / 2;
    struct Case {
        const char* name;
        bool held;
        float pixelX;
        float expected;
    };
    const Case cases[] = {
        {"right half over the axis", true, static_cast<float>(h + 1), 3.5f},
        {"left half", true, static_cast<float>(h - 1), -3.5f},
        {"exactly on the half leaves the axis", true, static_cast<float>(h), -5.0f},
        {"no pointer: the axis", false, 0, -5.0f},
    };
    // The axis is held fully left through all the cases, so its -5 is told apart from the
    // pointer's 3.5 either way, and the first case shows the pointer winning against an opposite
    // axis.
    input.SetAxisTarget(-1);
    driver.Wait(0.5);  // the axis eases to full deflection
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.held) input.PointerDown(0, Vec2{c.pixelX, 400});
        driver.Frames(1);
        EXPECT_FLOAT_EQ(Ball()->inputDirection, c.expected);
        // Released and given a frame, so that the next case does not start with this pointer still
        // down.
        if (c.held) input.PointerUp(0, Vec2{c.pixelX, 400});
        driver.Frames(1);
    }
    input.ClearAxisTarget();
}

TEST_F(FallingBallScene, ThreeHazardsGiveTwoRespawnsTwoSecondsApartThenTheEnd) {
    struct Case {
        bool vibration;
        int vibrations;
    };
    for (const Case c : {Case{true, 3}, Case{false, 0}}) {
        SCOPED_TRACE(c.vibration ? "vibration on" : "vibration off");
        Open();
        // Set after Open and before the first hit, and written in both cases, so neither depends
        // on what was stored earlier.
        AppDelegate::SharedManager(GetEngine()).SetVibrationStatus(c.vibration);
        // The device's count runs on across both cases, so only the difference belongs to this
        // one.
        const int vibratedBefore = Device().VibrationCount();
        Play();
        for (int death = 1; death <= 3; ++death) {
            SCOPED_TRACE("death " + std::to_string(death));
            // Bursts from earlier deaths may still be alive, so the check is for one more than
            // before, not for exactly one.
            const int bursts = Count("DeathBurst");
            TouchHazard();
            EXPECT_EQ(Ui().health, 3 - death);
            EXPECT_EQ(TextOf("healthText"), std::to_string(3 - death));
            driver.Frames(1);
            EXPECT_EQ(Ball(), nullptr) << "the ball is gone";
            EXPECT_EQ(Count("DeathBurst"), bursts + 1);
            if (death < 3) {
                EXPECT_FALSE(Game().isGameOver);
                // With the frame above this makes about 1.97 s since the death, just short of the
                // 2 s pause. The next 0.1 s carries it to about 2.07 s, just past it.
                driver.Wait(1.95);
                EXPECT_EQ(Ball(), nullptr) << "not before 2 s";
                driver.Wait(0.1);
                ASSERT_NE(Ball(), nullptr) << "a new ball 2 s after the death";
                // The new ball may have fallen for a few frames and the spawn point scrolls with
                // the camera, hence the loose 0.3.
                EXPECT_NEAR(Ball()->transform()->GetPosition().y, driver.Find("PlayerSpawn")->transform()->GetPosition().y, 0.3f);
            }
        }
        EXPECT_TRUE(Game().isGameOver);
        EXPECT_TRUE(Shown("gameOverPanel"));
        EXPECT_EQ(TextOf("healthText"), "0");
        // Longer than the 2 s pause, so a respawn wrongly left pending would show up here.
        driver.Wait(2.5);
        EXPECT_EQ(Ball(), nullptr) << "no respawn after the last life";
        EXPECT_EQ(Device().VibrationCount() - vibratedBefore, c.vibrations);
    }
}

TEST_F(FallingBallScene, APickUpIsAlwaysUsedUpButGivesALifeOnlyBelowFive) {
    struct Case {
        int health;
        int after;
        bool sparkle;
    };
    for (const Case c : {Case{5, 5, false}, Case{4, 5, true}, Case{1, 2, true}}) {
        SCOPED_TRACE("health " + std::to_string(c.health));
        Open();
        Play();
        Ui().health = c.health;
        // A handle rather than a pointer: it turns false once the object is destroyed, which is
        // how the test below sees that the pick-up is used up.
        Handle<SceneObject> heart = HeartPickUp();
        // Copied before the touch, because the pick-up is gone when the sparkle's place is
        // checked.
        const Vec3 heartAt = heart->transform()->GetPosition();
        Touch(heart.Get());
        driver.Frames(1);
        EXPECT_EQ(Ui().health, c.after);
        EXPECT_FALSE(heart) << "the pick-up is used up";
        EXPECT_EQ(Count("LifeSparkle"), c.sparkle ? 1 : 0);
        if (c.sparkle) {
            EXPECT_EQ(TextOf("healthText"), std::to_string(c.after));
            const Vec3 at = driver.Find("LifeSparkle")->transform()->GetPosition();
            EXPECT_NEAR((at - heartAt).Length(), 0, 1e-4f) << "at the pick-up's place";
            // The sparkle is about 0.92 s old after this wait and about 1.07 s after the next, so
            // the two checks stand on either side of its 1 s.
            driver.Wait(0.9);
            EXPECT_EQ(Count("LifeSparkle"), 1);
            driver.Wait(0.15);
            EXPECT_EQ(Count("LifeSparkle"), 0) << "gone after 1 s";
        }
    }
}

TEST_F(FallingBallScene, WhateverEntersTheDestroyerGoesAndBringsExactlyOneBarBelowTheLast) {
    Open();
    SceneObject* destroyer = driver.Find("TileDestroyer");
    struct Case {
        const char* what;
        std::function<SceneObject*()> make;
        float expectedY;
    };
    // The cases share one scene and must run in this order. Each arrival lays one bar 1.5 below
    // the last, so the expected heights go from -5.5 to -7.0 to -8.5, the first being 1.5 below
    // the -4.0 at which the starting bars end.
    const Case cases[] = {
        {"a bar", [&] { return GetEngine().Instantiate(Plummet::world::BarTemplate(GetEngine(), Plummet::world::BarKind::SpikesLeft, Color()), Vec3{0, 40, 0}, Quat{}); }, -5.5f},
        {"a pick-up", [&] { return HeartPickUp(); }, -7.0f},
        {"the ball", [&] { return Ball()->gameObject(); }, -8.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Handle<SceneObject> entering = c.make();
        driver.Frames(1);
        // Counted after the entering object is made, so the bar under test, or the one that
        // carries the pick-up, is already in the number.
        const int bars = Count("Bar");
        GetEngine().CallTriggerEnter(destroyer, entering.Get());
        driver.Frames(1);
        EXPECT_FALSE(entering) << "destroyed";
        // A bar that enters is itself lost, so one gone and one new leave the count as it was. A
        // pick-up or the ball is no bar, so the count grows by one; with 14 bars that is 14 in the
        // first case and 15 in the others.
        const int expectedBars = bars + 1 - (std::string(c.what) == "a bar" ? 1 : 0);
        EXPECT_EQ(Count("Bar"), expectedBars);
        EXPECT_FLOAT_EQ(Plummet::Spawner::Instance.Get(GetEngine())->LastHeight(), c.expectedY);
        SceneObject* newest = nullptr;
        // The new bar is found by its height, which no other bar shares, since they lie 1.5 apart.
        for (auto& o : GetEngine().Objects())
            if (o->name == "Bar" && std::fabs(o->transform()->GetPosition().y - c.expectedY) < 1e-4f) newest = o.get();
        ASSERT_NE(newest, nullptr);
        const float x = newest->transform()->GetPosition().x;
        EXPECT_GE(x, -1.8f);
        EXPECT_LE(x, 1.8f);
    }
}

// A heart scrolls into the destroyer ahead of its bar: the two bring one new bar between them.
TEST_F(FallingBallScene, ABarWhosePickUpWentFirstBringsNoSecondBar) {
    Open();
    SceneObject* destroyer = driver.Find("TileDestroyer");
    SceneObject* heart = HeartPickUp();
    // Taken before the heart is destroyed, as the heart is the way to its bar.
    Handle<SceneObject> bar = heart->Parent();
    driver.Frames(1);
    const int bars = Count("Bar");
    GetEngine().CallTriggerEnter(destroyer, heart);
    driver.Frames(1);
    EXPECT_EQ(Count("Bar"), bars + 1);
    const float lowest = Plummet::Spawner::Instance.Get(GetEngine())->LastHeight();
    // The bar comes after its heart has already paid for a replacement. Starting from 14 bars, the
    // heart makes it 15 and the bar leaving makes it 14 again, with the spawner's lowest height
    // unmoved.
    GetEngine().CallTriggerEnter(destroyer, bar.Get());
    driver.Frames(1);
    EXPECT_FALSE(bar);
    EXPECT_EQ(Count("Bar"), bars);
    EXPECT_FLOAT_EQ(Plummet::Spawner::Instance.Get(GetEngine())->LastHeight(), lowest);
}

// The horizontal place of every new bar is drawn from the whole span from -1.8 to 1.8.
TEST_F(FallingBallScene, NewBarsSpreadOverTheWholeWidthOfTheShaft) {
    Open();
    Plummet::Spawner& spawner = *Plummet::Spawner::Instance.Get(GetEngine());
    float least = 0, most = 0;
    // An even draw falls in the outer 0.2 of the 3.6 wide span about once in 18, so 200 draws all
    // but surely reach both ends. No frames run in between, so no bar moves or leaves while the
    // loop looks for it.
    for (int i = 0; i < 200; ++i) {
        spawner.Spawn();
        const float y = spawner.LastHeight();
        SceneObject* bar = nullptr;
        for (auto& o : GetEngine().Objects())
            if (o->name == "Bar" && std::fabs(o->transform()->GetPosition().y - y) < 1e-4f) bar = o.get();
        ASSERT_NE(bar, nullptr) << "bar " << i;
        const float x = bar->transform()->GetPosition().x;
        EXPECT_GE(x, -1.8f);
        EXPECT_LE(x, 1.8f);
        least = std::min(least, x);
        most = std::max(most, x);
    }
    EXPECT_LT(least, -1.6f) << "no bar near the left end of the span";
    EXPECT_GT(most, 1.6f) << "no bar near the right end of the span";
}

// While the next ball waits its 2 s the game is still being played, and the score counts every frame.
TEST_F(FallingBallScene, TheScoreCountsOnThroughTheRespawnPause) {
    Open();
    Play();
    driver.Frames(10);
    TouchHazard();
    driver.Frames(1);
    ASSERT_EQ(Ball(), nullptr);
    const int atDeath = ScoreManager::Instance.Get(GetEngine())->score;
    // With the one frame since the death this makes 111 of the pause's 120 frames, so the ball
    // must still be missing when the score is read.
    driver.Frames(110);
    ASSERT_EQ(Ball(), nullptr) << "still in the pause";
    EXPECT_EQ(ScoreManager::Instance.Get(GetEngine())->score, atDeath + 110);
    EXPECT_EQ(TextOf("scoreText"), std::to_string(atDeath + 110));
}

// The real world, untouched: the ball rests on its first bar, the bars scroll up into the destroyer and
// each is replaced by one, until the ceiling takes the ball.
TEST_F(FallingBallScene, LeftAloneTheBallRidesItsBarIntoTheCeilingWhileTheBarCountHolds) {
    Open();
    const int bars = Count("Bar");
    EXPECT_GE(bars, 12);
    Play();
    bool stood = false;
    int frames = 0;
    // Runs until the first life is lost, with 600 frames, or 10 s, as a limit so that a ball that
    // never dies fails the test instead of hanging it.
    for (; frames < 600 && Ui().health == 3; ++frames) {
        driver.Frames(1);
        if (PlayerController* ball = Ball()) stood = stood || ball->controller->isGrounded();
        // Checked after each frame, so a bar leaving and its replacement must fall in the same
        // frame. A replacement that came even one frame late would fail here.
        ASSERT_EQ(Count("Bar"), bars) << "frame " << frames;
    }
    EXPECT_TRUE(stood) << "the ball landed on a bar";
    EXPECT_EQ(Ui().health, 2) << "the ceiling is a hazard";
    // The starting bars end at -4.0, so anything lower was laid by the spawner during the ride.
    EXPECT_LT(Plummet::Spawner::Instance.Get(GetEngine())->LastHeight(), -4.0f) << "bars were replaced as they left";
    EXPECT_GT(frames, 60) << "the first bar gives the player a moment";
    for (const char* part : {"WallLeft", "WallRight", "Ceiling", "Floor", "PlayerSpawn"})
        EXPECT_NE(driver.Find(part), nullptr) << part << " rides with the camera untouched by the destroyer";
}

// Its rules keep the camera scrolling past new bars after the end. An hour of game time, in tenths of a
// second (five physics steps a frame, the same steps as at 60 frames a second): the bars come and go,
// and pick-ups left on them with them, while what is alive and the heap stay as they were.
TEST_F(FallingBallScene, AnHourOnTheGameOverPanelKeepsTheWorldAndTheHeapFlat) {
    Open();
    const int bars = Count("Bar");
    Play();
    Game().GameOver();
    // Ten ticks of 0.1 s make one second, so run(600) is 6000 ticks and ten minutes of game time.
    auto run = [&](double seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 10); ++frame) driver.GetRuntime().Tick(0.1);
    };
    // Collects mesh addresses in a set, so a mesh shared by many renderers counts once and the
    // size shows how many distinct ones exist. An empty part name takes in the whole scene.
    auto meshes = [&](const std::string& part) {
        std::set<const Mesh*> shared;
        for (MeshRenderer* renderer : GetEngine().FindObjectsOfType<MeshRenderer>())
            if (part.empty() || renderer->gameObject()->name == part) shared.insert(renderer->mesh.get());
        return shared.size();
    };
    run(60);  // past the starting bars and the first heart bars
    EXPECT_LE(meshes("Slab"), 2u) << "one mesh for the whole bars' slabs, one for those beside spikes";
    EXPECT_LE(meshes("SpikeBase"), 1u);
    // The baseline is taken after the first minute, when the starting bars have given way to
    // spawned ones, so that settling in is not mistaken for growth.
    const size_t objects = GetEngine().Objects().size(), meshesInUse = meshes("");
    // The weak symbol is null when the sanitizer is not linked in, so its address is tested before
    // the call. Without it the heap check at the end is skipped as well.
    const size_t heap = __sanitizer_get_current_allocated_bytes ? __sanitizer_get_current_allocated_bytes() : 0;
    for (int minutes = 10; minutes <= 60; minutes += 10) {
        SCOPED_TRACE(std::to_string(minutes) + " min");
        run(600);
        EXPECT_LE(Count("Bar"), bars + 1) << "one more at most: a bar whose pick-up already brought its replacement";
        EXPECT_LE(GetEngine().Objects().size(), objects + 8);
        EXPECT_LE(meshes(""), meshesInUse);
        float highest = -1e9f;
        for (auto& o : GetEngine().Objects())
            if (o->name == "Bar") highest = std::max(highest, o->transform()->GetPosition().y);
        EXPECT_LT(highest, CameraY() + 9) << "a bar above the view is gone";
    }
    if (__sanitizer_get_current_allocated_bytes) {
        // At 3 units per second and 1.5 units a bar, an hour goes through about 7200 bars, so even
        // some 146 bytes kept for each would use up this 1 MiB of slack.
        EXPECT_LT(__sanitizer_get_current_allocated_bytes(), heap + 1024 * 1024) << "heap at the start " << heap;
    }
}

// Every round lays its own starting bars from the seeded source: still a zigzag, side to side, inside
// the spawner's range, with the first ball standing over one of them.
TEST_F(FallingBallScene, EveryRoundStartsOnItsOwnBars) {
    auto startingBars = [&] {
        std::vector<Vec3> bars;
        for (auto& o : GetEngine().Objects())
            if (o->name == "Bar" && !o->IsDestroying()) bars.push_back(o->transform()->GetPosition());
        // Sorted from the lowest up, so that neighbours in the list are neighbours in the shaft
        // and the zigzag can be checked pair by pair.
        std::sort(bars.begin(), bars.end(), [](Vec3 a, Vec3 b) { return a.y < b.y; });
        return bars;
    };
    std::vector<float> firstRound;
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        Open();
        const std::vector<Vec3> bars = startingBars();
        ASSERT_GE(bars.size(), 10u);
        std::vector<float> xs;
        for (size_t i = 0; i < bars.size(); ++i) {
            xs.push_back(bars[i].x);
            EXPECT_LE(std::fabs(bars[i].x), 1.8f);
            if (i > 0) {
                // The product is negative only when the two bars lie on opposite sides of the
                // middle, as with -1.2 and 0.9. A bar exactly in the middle fails too.
                EXPECT_LT(bars[i].x * bars[i - 1].x, 0) << "bar " << i << " on the other side";
            }
        }
        const Vec3 ball = Ball()->transform()->GetPosition();
        // Over a bar means less than 0.5 to the side of its centre and less than 1 above it.
        EXPECT_TRUE(std::any_of(bars.begin(), bars.end(), [&](Vec3 bar) {
            return std::fabs(ball.x - bar.x) < 0.5f && ball.y > bar.y && ball.y - bar.y < 1.0f;
        })) << "the first ball waits over a bar";
        if (round == 0) {
            firstRound = xs;
        }
        else {
            EXPECT_NE(xs, firstRound) << "a new round begins differently";
        }
    }
}

// Bars are only made as others leave the top, so a ball that slips past the lowest would fall for ever.
TEST_F(FallingBallScene, TheDeepBelowTheLowestBarIsAHazard) {
    Open();
    Play();
    float lowest = 1e9f;
    for (auto& o : GetEngine().Objects())
        if (o->name == "Bar") lowest = std::min(lowest, o->transform()->GetPosition().y);
    SceneObject* floor = driver.Find("Floor");
    ASSERT_NE(floor, nullptr);
    const float floorTop = floor->transform()->GetPosition().y + 3;
    // The floor's top, taken as 3 above its centre, must stay under the underside of the lowest
    // bar, which is half a bar's height below that bar's centre.
    EXPECT_LT(floorTop, lowest - Plummet::world::barHeight / 2) << "it never reaches a ball resting on a bar";
    // The ball is put inside the volume and the physics left to report the contact, so unlike
    // Touch this also proves that the floor's collider is there.
    Ball()->transform()->SetPosition(floor->transform()->GetPosition());
    driver.Frames(3);
    EXPECT_EQ(Ui().health, 2);
}

TEST_F(FallingBallScene, TheBestScoreIsStoredWhenBeatenAndShownEitherWay) {
    struct Case {
        const char* name;
        bool stored;
        int storedBest;
        int score;
        int shownBest;
        bool newBest;  // the ribbon: only a stored best can be beaten
    };
    const Case cases[] = {
        {"first game on the device", false, 0, 137, 137, false},
        {"lower than the best", true, 500, 137, 500, false},
        {"equal to the best", true, 137, 137, 137, false},
        {"beats the best", true, 100, 137, 137, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Settings& settings = GetEngine().settings;
        // Settings outlive the scene, so each case clears the key first. Otherwise the first game
        // on the device would meet a best score from an earlier run.
        settings.DeleteKey("BestScore");
        if (c.stored) settings.SetInt("BestScore", c.storedBest);
        Open();
        Play();
        // Written straight into the manager, with the round ended before another frame can add a
        // point.
        ScoreManager::Instance.Get(GetEngine())->score = c.score;
        Game().GameOver();
        driver.Frames(3);
        EXPECT_EQ(TextOf("gameOverScoreText"), "Your Score : " + std::to_string(c.score));
        EXPECT_EQ(TextOf("bestScoreText"), "Best Score : " + std::to_string(c.shownBest));
        // The default of -1 is no possible score here, so a best that was never stored cannot pass
        // for one.
        EXPECT_EQ(settings.GetInt("BestScore", -1), c.shownBest);
        EXPECT_EQ(Shown("NewBestRibbon"), c.newBest);
        if (!c.newBest) continue;
        auto* moment = GetEngine().FindObjectOfType<Plummet::NewBestMoment>();
        ASSERT_NE(moment, nullptr);
        ScreenParticles* confetti = moment->confetti.Get();
        ASSERT_NE(confetti, nullptr);
        const int burst = confetti->particleCount();
        EXPECT_GT(burst, 0);
        // A second is enough for the ribbon to reach full size, and would let a burst repeated
        // each frame pile up far above the first count.
        driver.Frames(60);
        EXPECT_FLOAT_EQ(moment->ribbon->transform()->localScale.x, 1.0f) << "the ribbon pops to its full size";
        EXPECT_LE(confetti->particleCount(), burst) << "the confetti bursts once, not every frame";
    }
}

TEST_F(FallingBallScene, MuteOutlivesTheSceneAndUnmuteUndoesIt) {
    Open();
    EXPECT_TRUE(Shown("mute"));
    EXPECT_FALSE(Shown("Unmute"));
    ASSERT_TRUE(driver.Tap("mute"));
    EXPECT_TRUE(Listener().IsPaused());
    EXPECT_TRUE(Shown("Unmute"));
    EXPECT_FALSE(Shown("mute"));
    EXPECT_FALSE(Game().isGameStarted) << "the switch is no tap to play";

    Open();  // by way of the menu
    // The pause belongs to the engine's listener and not to the scene, so the rebuilt buttons must
    // follow it instead of starting from their default.
    EXPECT_TRUE(Listener().IsPaused());
    EXPECT_TRUE(Shown("Unmute"));
    EXPECT_FALSE(Shown("mute"));
    ASSERT_TRUE(driver.Tap("Unmute"));
    EXPECT_FALSE(Listener().IsPaused());
    EXPECT_TRUE(Shown("mute"));
}

TEST_F(FallingBallScene, EveryPlayAgainAsksForAnInterstitialAndReloads) {
    for (bool withManager : {true, false}) {
        SCOPED_TRACE(withManager ? "with the advertising manager" : "without it");
        // Set before Open, since the menu decides at load whether to create the manager.
        withAds = withManager;
        Open();
        ASSERT_EQ(GoogleAdManager::Instance.Get(GetEngine()) != nullptr, withManager);
        for (int round = 1; round <= 2; ++round) {
            // The scripted service loads nothing by itself, so the test completes the latest
            // request to have an interstitial ready for this round's replay.
            if (withManager) ads->LastInterstitial().CompleteLoad();
            Play();
            Game().GameOver();
            driver.Frames(2);
            ASSERT_TRUE(driver.Tap("btnPlayAgain"));
            driver.Frames(1);
            EXPECT_EQ(GetEngine().scenes.GetActiveScene().buildIndex, kPlummetScene);
            EXPECT_FALSE(Game().isGameStarted) << "a fresh scene waits for the tap";
            EXPECT_TRUE(Shown("tapToPlayButton"));
            if (withManager) {
                int shown = 0;
                // Summed over all interstitials made so far, because different rounds may show
                // different ones. After round 2 the total must be 2.
                for (auto& ad : ads->interstitials) shown += ad->showCalls;
                EXPECT_EQ(shown, round);
                ads->LastInterstitial().Close();
                driver.Frames(1);
            }
        }
        // The manager survives scene loads, so it is removed by hand. Left alive, it would still
        // be found in the second pass, which has to run without one.
        if (GoogleAdManager* manager = GoogleAdManager::Instance.Get(GetEngine())) GetEngine().DestroyImmediate(manager->gameObject());
    }
}


}  // namespace

namespace {

// Looks the control up on each call, so no pointer is kept across a scene load. The falling ball
// scene must be open, as the result is dereferenced unchecked.
Plummet::PauseControl& Pause(SceneDriver& driver) {
    return *driver.GetEngine().FindObjectOfType<Plummet::PauseControl>();
}

// While held nothing of the round moves on: not the score, not the world, not the ball, not the
// lives, not a pending respawn; resume counts down in real time before anything moves again.
TEST_F(FallingBallScene, APauseStopsGameTimeUntilTheCountdownEnds) {
    Open();
    Play();
    driver.Frames(30);
    TouchHazard();  // a respawn is now due in 2 s of game time
    driver.Wait(0.5);
    ASSERT_TRUE(driver.Tap("btnPause"));
    ASSERT_EQ(Pause(driver).GetState(), Plummet::PauseControl::State::Paused);
    EXPECT_TRUE(Shown("pauseOverlay"));
    EXPECT_FALSE(Shown("btnPause"));
    const int score = ScoreManager::Instance.Get(GetEngine())->score;
    const float camera = CameraY();
    const int health = Ui().health;
    // Five times the respawn's 2 s, so a wait that ran on real time would have brought the ball
    // back.
    driver.Wait(10);
    EXPECT_EQ(ScoreManager::Instance.Get(GetEngine())->score, score);
    EXPECT_EQ(TextOf("scoreText"), std::to_string(score));
    EXPECT_FLOAT_EQ(CameraY(), camera);
    EXPECT_EQ(Ui().health, health);
    EXPECT_EQ(Ball(), nullptr) << "the respawn waits with the round";

    ASSERT_TRUE(driver.Tap("btnResume"));
    EXPECT_EQ(TextOf("txtCountdown"), "3");
    // The countdown shows 3, 2 and 1 for half a second each, so 0.7 s in, the 2 is showing.
    driver.Wait(0.7);
    EXPECT_EQ(TextOf("txtCountdown"), "2") << "one number every half second";
    EXPECT_EQ(ScoreManager::Instance.Get(GetEngine())->score, score) << "still held during the countdown";
    // Now 1.6 s into a countdown of 1.5 s: the round has run for about 0.1 s, enough for the score
    // and camera to have moved.
    driver.Wait(0.9);
    EXPECT_EQ(Pause(driver).GetState(), Plummet::PauseControl::State::Playing);
    EXPECT_FALSE(Shown("pauseOverlay"));
    EXPECT_TRUE(Shown("btnPause"));
    EXPECT_GT(ScoreManager::Instance.Get(GetEngine())->score, score);
    EXPECT_LT(CameraY(), camera);
    EXPECT_EQ(Ball(), nullptr) << "the respawn wait goes on from where it stopped";
    // Around 0.5 s of the respawn wait passed before the pause and 0.1 s after it, so another 1.6
    // s takes it past 2 s.
    driver.Wait(1.6);
    EXPECT_NE(Ball(), nullptr);
}

TEST_F(FallingBallScene, LosingTheFocusPausesOnlyARoundInPlay) {
    Open();
    // The test raises the input's count of times away by hand, standing for the player leaving and
    // coming back.
    GetEngine().input.timesAway++;
    driver.Frames(2);
    EXPECT_FALSE(Shown("pauseOverlay")) << "nothing to hold before the tap";
    EXPECT_FALSE(Shown("btnPause"));
    Play();
    driver.Frames(2);
    EXPECT_TRUE(Shown("btnPause"));
    GetEngine().input.timesAway++;
    driver.Frames(1);
    EXPECT_TRUE(Shown("pauseOverlay"));
    EXPECT_EQ(GetEngine().time.timeScale(), 0.0f);

    // Away again mid-countdown: back to the paused card, and the cut countdown never plays on.
    ASSERT_TRUE(driver.Tap("btnResume"));
    driver.Wait(0.7);
    GetEngine().input.timesAway++;
    driver.Frames(1);
    EXPECT_TRUE(Shown("PausedCard"));
    // Longer than a whole countdown, so one that had gone on behind the card would have set the
    // round going.
    driver.Wait(2);
    EXPECT_EQ(Pause(driver).GetState(), Plummet::PauseControl::State::Paused);
    EXPECT_EQ(GetEngine().time.timeScale(), 0.0f);

    ASSERT_TRUE(driver.Tap("btnResume"));
    driver.Wait(1.6);
    // Every life goes, to the hazards or the ceiling.
    for (int step = 0; step < 40 && !Game().isGameOver; ++step) {
        if (Ball()) TouchHazard();
        driver.Wait(0.5);
    }
    ASSERT_TRUE(Game().isGameOver);
    EXPECT_FALSE(Shown("btnPause")) << "a finished round has nothing to hold";
}

TEST_F(FallingBallScene, HomeFromAPauseGivesTheClockBack) {
    Open();
    Play();
    driver.Frames(5);
    ASSERT_TRUE(driver.Tap("btnPause"));
    ASSERT_TRUE(driver.Tap("btnHome"));
    // Checked at once after the tap: the time scale belongs to the engine, so a zero left by the
    // pause would freeze the next scene too.
    EXPECT_EQ(GetEngine().time.timeScale(), 1.0f);
    driver.Wait(1.5);
    EXPECT_EQ(GetEngine().scenes.GetActiveScene().buildIndex, 0);
    EXPECT_EQ(GetEngine().time.timeScale(), 1.0f);
}

}  // namespace

namespace {

// Drawn frames, so the camera has a window to project onto: a ball below the view is marked at the
// screen's bottom edge, under it, and the spawn point counts the ball back in through the rules' pause.
TEST(FallingBallMarkers, ABallBelowTheViewIsMarkedAndTheSpawnPointShowsItComingBack) {
    using namespace platform;
    // A driver of its own with the default options, unlike the fixture's undrawn one. The scenes
    // are added without an advertising manager, which this test has no use for.
    SceneDriver driver([](Engine& e) {
        for (const char* name : {"Menu", "FourInARow", "TicTakToe", "UnlockPuzzle", "PaintMaze"})
            e.scenes.AddScene(name, [](Engine&) {});
        e.scenes.AddScene("Plummet", BuildFallingBallScene);
    });
    Engine& engine = driver.GetEngine();
    auto shown = [&](const char* name) {
        SceneObject* object = driver.Find(name);
        return object && object->activeInHierarchy();
    };
    auto ball = [&] { return engine.FindObjectOfType<Plummet::PlayerController>(); };
    driver.LoadScene("Plummet");
    driver.Frames(2);
    ASSERT_TRUE(driver.Tap("tapToPlayButton"));
    driver.Frames(2);
    EXPECT_FALSE(shown("FallMarker")) << "the ball is in view";
    EXPECT_FALSE(shown("RespawnCue"));

    const float cameraY = driver.Find("Main Camera")->transform()->GetPosition().y;
    ASSERT_NE(ball(), nullptr);
    // 11 units under the camera is out of view, and x of 2 puts the ball right of the middle,
    // which the marker's side is checked against below.
    ball()->transform()->SetPosition({2, cameraY - 11, 0});
    driver.Frames(1);
    ASSERT_TRUE(shown("FallMarker")) << "a ball below the view is marked";
    const CanvasRect visible = CanvasArea::Of(engine).visible;
    const CanvasRect marker = dynamic_cast<RectTransform*>(driver.Find("FallMarker")->transform())->WorldRect();
    // Compares the marker's centre, not its edge: it must lie in the lowest 15% of the visible
    // canvas.
    EXPECT_LT(marker.y + marker.height / 2, visible.y + visible.height * 0.15f) << "at the bottom edge";
    EXPECT_GT(marker.x + marker.width / 2, visible.x + visible.width / 2) << "on the ball's side";

    engine.CallTriggerEnter(ball()->gameObject(), driver.Find("Ceiling"));
    driver.Frames(1);
    EXPECT_FALSE(shown("FallMarker")) << "no ball, no marker";
    EXPECT_TRUE(shown("RespawnCue"));
    // One frame after the death about 1.98 s remain and the cue reads 2. After 1.2 s more about
    // 0.78 s remain and it reads 1, so the fraction is not simply cut off.
    EXPECT_EQ(driver.TextOf("txtRespawnSeconds").value_or(""), "2");
    driver.Wait(1.2);
    EXPECT_EQ(driver.TextOf("txtRespawnSeconds").value_or(""), "1");
    // Brings the time since the death to about 1.92 s, still inside the pause. The 0.15 s that
    // follows ends at about 2.07 s, when ball and cue must have changed places.
    driver.Wait(0.7);
    EXPECT_EQ(ball(), nullptr) << "the rules' two seconds stand";
    driver.Wait(0.15);
    EXPECT_NE(ball(), nullptr);
    EXPECT_FALSE(shown("RespawnCue")) << "the ball is back";
}

}  // namespace
