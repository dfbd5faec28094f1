/*
 * Checks the idle wait from both ends: a table feeds hand-made activity to IdleWait, and the
 * engine tests tick a real Engine and read LastActivity afterwards. Routines, a delayed destroy, a
 * tween and a frame request serve as the sources of change. One test passes the computed wait back
 * in as the next frame's length, closing the loop between the two.
 */
#include "platform/core/frame_pacing.h"

#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "platform/core/routine.h"

using namespace platform;

namespace {

struct WaitCase {
    const char* name;
    FrameActivity frame;
    std::optional<double> expected;
};

class IdleWaitTest : public ::testing::TestWithParam<WaitCase> {};

TEST_P(IdleWaitTest, WaitsOnlyWhileNothingMoves) {
    const WaitCase& c = GetParam();
    std::optional<double> got = IdleWait(c.frame, 0.3);
    // No value (wait for input alone) and 0 (run at once) are different answers, so presence is
    // compared first; this also guards the dereference of the expected value below.
    ASSERT_EQ(got.has_value(), c.expected.has_value());
    if (got) {
        EXPECT_DOUBLE_EQ(*got, *c.expected);
    }
}

// Takes a plain function pointer, to which a lambda without captures converts, so a table row sets
// just the fields it is about and the rest keep their defaults.
FrameActivity With(void (*set)(FrameActivity&)) {
    FrameActivity f;
    set(f);
    return f;
}

INSTANTIATE_TEST_SUITE_P(
    Frames, IdleWaitTest,
    ::testing::Values(WaitCase{"NothingAtAll", {}, std::nullopt},
                      WaitCase{"Input", With([](FrameActivity& f) { f.inputArrived = true; }), 0.0},
                      WaitCase{"HeldKey", With([](FrameActivity& f) { f.inputHeld = true; }), 0.0},
                      WaitCase{"NewPicture", With([](FrameActivity& f) { f.pictureChanged = true; }), 0.0},
                      WaitCase{"RoutineResumed", With([](FrameActivity& f) { f.worldChanged = true; }), 0.0},
                      WaitCase{"Tween", With([](FrameActivity& f) { f.animating = true; }), 0.0},
                      WaitCase{"TimedSoon", With([](FrameActivity& f) { f.nextTimed = 0.12; }), 0.12},
                      // A long wait wakes before the frame-time clamp would drop game time.
                      WaitCase{"TimedLater", With([](FrameActivity& f) { f.nextTimed = 5.0; }), 0.3},
                      WaitCase{"TimedPast", With([](FrameActivity& f) { f.nextTimed = -1.0; }), 0.0},
                      WaitCase{"TimedButBusy", With([](FrameActivity& f) { f.nextTimed = 2.0; f.animating = true; }), 0.0}),
    [](const auto& info) { return std::string(info.param.name); });

struct Waiter : Component {
    double seconds = 1;
    bool realTime = false;
    bool done = false;
    void Start() override { StartCoroutine(Wait()); }
    Routine Wait() {
        if (realTime) co_await WaitForSecondsRealtime(seconds);
        else co_await WaitForSeconds(seconds);
        done = true;
    }
};

// The engine tells a frame that changed something from one that did not, and when its next timed
// change falls in real seconds.
TEST(EngineActivity, TimedRoutineIsAPendingChangeInRealSeconds) {
    Engine engine;
    engine.clock.timeScale = 0.5f;
    auto* waiter = engine.CreateObject("waiter")->AddComponent<Waiter>();
    engine.Tick(1.0 / 60);  // starts the routine: something changed
    EXPECT_TRUE(engine.LastActivity().worldChanged);
    engine.Tick(1.0 / 60);
    const FrameActivity& idle = engine.LastActivity();
    EXPECT_FALSE(idle.worldChanged);
    EXPECT_FALSE(idle.animating);
    ASSERT_TRUE(idle.nextTimed.has_value());
    // One game second at half speed, of which one frame (half a 60th of game time) has passed.
    EXPECT_NEAR(*idle.nextTimed, 2.0 - 1.0 / 60, 1e-4);
    // Waking on time in frames that each carry the wait as their time ends the routine then.
    for (int i = 0; i < 50 && !waiter->done; ++i) engine.Tick(*IdleWait(engine.LastActivity(), 0.3));
    // The remaining 1.983 seconds go by as six waits of 0.3 and one of about 0.183, each below the
    // engine's maxFrameTime of a third of a second.
    EXPECT_TRUE(waiter->done);
    // The wait begins inside the first frame, when 1/60 has already passed; one game second at
    // half speed then takes two real ones.
    EXPECT_NEAR(engine.clock.unscaledTime, 2.0 + 1.0 / 60, 1e-3);
    EXPECT_TRUE(engine.LastActivity().worldChanged);
    engine.Tick(1.0 / 60);
    EXPECT_FALSE(engine.LastActivity().nextTimed.has_value());
}

TEST(EngineActivity, RealTimeWaitIgnoresTimeScale) {
    Engine engine;
    engine.clock.timeScale = 0;
    auto* waiter = engine.CreateObject("waiter")->AddComponent<Waiter>();
    // Must be set before the first Tick, because the routine picks its kind of wait when Start
    // runs.
    waiter->realTime = true;
    engine.Tick(1.0 / 60);
    engine.Tick(1.0 / 60);
    // Game time stands still at scale 0, so only a wait measured in real time can have a known
    // end.
    ASSERT_TRUE(engine.LastActivity().nextTimed.has_value());
    EXPECT_NEAR(*engine.LastActivity().nextTimed, 1.0 - 1.0 / 60, 1e-4);
}

TEST(EngineActivity, DelayedDestroyTweenAndRequestKeepFramesComing) {
    Engine engine;
    SceneObject* doomed = engine.CreateObject("doomed");
    engine.Destroy(doomed, 0.5f);
    engine.Tick(1.0 / 60);
    engine.Tick(1.0 / 60);
    ASSERT_TRUE(engine.LastActivity().nextTimed.has_value());
    // The delay counts from the Destroy call, before either frame, so both are taken off: about
    // 0.467 is left. The routine waits above lose one frame only, as they begin during the first.
    EXPECT_NEAR(*engine.LastActivity().nextTimed, 0.5 - 2.0 / 60, 1e-4);

    SceneObject* mover = engine.CreateObject("mover");
    MoveTo(mover->transform(), Vec3(1, 0, 0), 0.05f);
    engine.Tick(1.0 / 60);
    EXPECT_TRUE(engine.LastActivity().animating);
    // The move lasts 0.05 seconds, three frames of 1/60, so it is over well within these.
    for (int i = 0; i < 5; ++i) engine.Tick(1.0 / 60);
    EXPECT_FALSE(engine.LastActivity().animating);

    engine.Tick(1.0 / 60);
    // The whole test runs eleven frames, about 0.18 seconds, so the removal due at 0.5 cannot
    // raise worldChanged in these last checks.
    EXPECT_FALSE(engine.LastActivity().worldChanged);
    engine.RequestFrame();  // between frames: counts for the next one
    engine.Tick(1.0 / 60);
    EXPECT_TRUE(engine.LastActivity().worldChanged);
    engine.Tick(1.0 / 60);
    EXPECT_FALSE(engine.LastActivity().worldChanged);
}

}  // namespace
