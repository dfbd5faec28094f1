/*
 * Drives coroutines with fixed engine ticks and checks on which frames they resume. Runner's
 * routines append to resumedAt, and each test compares that log after a known number of ticks.
 * Time moves only through Engine::Tick, so the expected frame numbers are exact.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/engine.h"

using namespace platform;

namespace {

// At this step a wait of n seconds lasts n * 60 frames.
constexpr double frame = 1.0 / 60;

struct Runner : Component {
    std::vector<int> resumedAt;  // frame numbers
    Routine WaitThenMark(double seconds, bool realTime) {
        if (realTime) co_await WaitForSecondsRealtime(seconds);
        else co_await WaitForSeconds(seconds);
        resumedAt.push_back(GetEngine().time.frameCount());
    }
    Routine Frames(int count) {
        for (int i = 0; i < count; ++i) {
            co_await NextFrame();
            resumedAt.push_back(GetEngine().time.frameCount());
        }
    }
    // The negative marks cannot be confused with frame numbers, so they show where the outer
    // routine ran around the inner one.
    Routine Outer() {
        resumedAt.push_back(-1);
        co_await Frames(2);
        resumedAt.push_back(-2);
    }
    // The co_return makes this a coroutine although it never waits.
    Routine Immediate() {
        resumedAt.push_back(0);
        co_return;
    }
};

TEST(Routines, HalfSecondWaitResumesOnTheFirstFrameAtOrAfterIt) {
    Engine engine;
    auto* r = engine.CreateObject("r")->AddComponent<Runner>();
    r->StartCoroutine(r->WaitThenMark(0.5, false));
    for (int i = 0; i < 40; ++i) engine.Tick(frame);
    // 0.5 s at 60 frames a second is 30 frames, and the 40 ticks leave room to show that it
    // resumes only once.
    EXPECT_EQ(r->resumedAt, (std::vector<int>{30}));
}

TEST(Routines, RealTimeWaitsIgnoreTheTimeScale) {
    Engine engine;
    engine.clock.timeScale = 0.5f;
    auto* r = engine.CreateObject("r")->AddComponent<Runner>();
    r->StartCoroutine(r->WaitThenMark(0.5, true));
    r->StartCoroutine(r->WaitThenMark(0.5, false));
    for (int i = 0; i < 70; ++i) engine.Tick(frame);
    // At half speed each tick adds 1/120 s of game time, so the scaled wait needs 60 frames while
    // the real one still needs 30.
    EXPECT_EQ(r->resumedAt, (std::vector<int>{30, 60}));
}

TEST(Routines, NestedRoutineRunsToItsEndBeforeTheOuterGoesOn) {
    Engine engine;
    auto* r = engine.CreateObject("r")->AddComponent<Runner>();
    auto handle = r->StartCoroutine(r->Outer());
    EXPECT_TRUE(handle.IsRunning());
    for (int i = 0; i < 5; ++i) engine.Tick(frame);
    // The -2 comes straight after 2: the outer routine continues only when both inner frames are
    // done.
    EXPECT_EQ(r->resumedAt, (std::vector<int>{-1, 1, 2, -2}));
    EXPECT_FALSE(handle.IsRunning());
}

TEST(Routines, RoutineWithoutWaitsEndsAtOnce) {
    Engine engine;
    auto* r = engine.CreateObject("r")->AddComponent<Runner>();
    // StartCoroutine runs the body up to its first wait, so with none it has finished before the
    // handle is returned.
    EXPECT_FALSE(r->StartCoroutine(r->Immediate()).IsRunning());
    EXPECT_EQ(r->resumedAt.size(), 1u);
}

TEST(Routines, EndWhenTheComponentIsDestroyedOrItsObjectHidden) {
    Engine engine;
    auto* a = engine.CreateObject("a")->AddComponent<Runner>();
    auto* b = engine.CreateObject("b")->AddComponent<Runner>();
    a->StartCoroutine(a->Frames(10));
    b->StartCoroutine(b->Frames(10));
    engine.Tick(frame);
    engine.Destroy(a->gameObject());
    b->gameObject()->SetActive(false);
    engine.Tick(frame);
    EXPECT_EQ(engine.routines.Count(), 0u);
    // Only b's log is read, because a was destroyed along with its object.
    EXPECT_EQ(b->resumedAt, (std::vector<int>{1}));
    // A routine started on a hidden object does not run.
    EXPECT_FALSE(b->StartCoroutine(b->Frames(1)).IsRunning());
}

TEST(Routines, StopEndsOnlyThatRoutine) {
    Engine engine;
    auto* r = engine.CreateObject("r")->AddComponent<Runner>();
    auto first = r->StartCoroutine(r->Frames(3));
    r->StartCoroutine(r->WaitThenMark(0.05, false));
    r->StopCoroutine(first);
    for (int i = 0; i < 5; ++i) engine.Tick(frame);
    // 0.05 s is three frames. Had the first routine gone on, it would have added 1, 2 and 3 as
    // well.
    EXPECT_EQ(r->resumedAt, (std::vector<int>{3}));
}

}  // namespace
