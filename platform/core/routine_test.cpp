/*
 * Drives routines through a real Engine, ticking it in fixed steps of a sixtieth of a second and
 * comparing what the routines recorded with exact frame numbers. The first tests cover the waits
 * and nesting, the later ones what ends a routine: its component, its object, anything named at
 * its start, its parent or an explicit stop. Small components supply the routine bodies and keep
 * the records. Routines start before the first tick, so the first frame number they can see after
 * a wait is 1.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/core/engine.h"

using namespace platform;

namespace {

constexpr double frame = 1.0 / 60;

// Records its progress in one list, so order and timing are checked together: positive entries are
// frame numbers, while -1, 0 and -2 mark points in a body that are reached without reading the
// frame.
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
    Routine Outer() {
        resumedAt.push_back(-1);
        co_await Frames(2);
        resumedAt.push_back(-2);
    }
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
    // Thirty steps of 1/60 make 0.5, though the float sum may fall slightly short; without the
    // scheduler's tolerance the wait could slip to frame 31.
    EXPECT_EQ(r->resumedAt, (std::vector<int>{30}));
}

TEST(Routines, RealTimeWaitsIgnoreTheTimeScale) {
    Engine engine;
    engine.clock.timeScale = 0.5f;
    auto* r = engine.CreateObject("r")->AddComponent<Runner>();
    r->StartCoroutine(r->WaitThenMark(0.5, true));
    r->StartCoroutine(r->WaitThenMark(0.5, false));
    for (int i = 0; i < 70; ++i) engine.Tick(frame);
    // At half speed 0.5 game seconds take 60 frames, while 0.5 real seconds still take 30. The
    // loop runs to 70 so that a late or repeated wake would show up.
    EXPECT_EQ(r->resumedAt, (std::vector<int>{30, 60}));
}

TEST(Routines, NestedRoutineRunsToItsEndBeforeTheOuterGoesOn) {
    Engine engine;
    auto* r = engine.CreateObject("r")->AddComponent<Runner>();
    auto handle = r->StartCoroutine(r->Outer());
    EXPECT_TRUE(handle.IsRunning());
    for (int i = 0; i < 5; ++i) engine.Tick(frame);
    // The -1 is written during StartCoroutine, before any tick. The nested routine finishes on
    // frame 2, and the outer one, which stands ahead of it in the scheduler's list, sees that on
    // the following pass and writes -2.
    EXPECT_EQ(r->resumedAt, (std::vector<int>{-1, 1, 2, -2}));
    EXPECT_FALSE(handle.IsRunning());
}

TEST(Routines, RoutineWithoutWaitsEndsAtOnce) {
    Engine engine;
    auto* r = engine.CreateObject("r")->AddComponent<Runner>();
    // The body reaches its end inside StartCoroutine, so the handle already reports finished and
    // no tick is needed.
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
    // Only b is read here: its object is merely hidden, while a was destroyed with its object. The
    // single entry shows that b ran on frame 1 and not after hiding.
    EXPECT_EQ(b->resumedAt, (std::vector<int>{1}));
    // Hiding also blocks new starts: the routine is refused rather than kept until the object is
    // shown again.
    EXPECT_FALSE(b->StartCoroutine(b->Frames(1)).IsRunning());
}

// A routine that writes into its component after every frame, and one that stops itself midway and
// goes on to its next wait, which it must never wake from.
struct Writer : Component {
    int steps = 0;
    std::vector<int> trail;
    // Assigned from StartCoroutine's result, which arrives after the routine has run to its first
    // wait. StopSelf therefore reads it only after NextFrame.
    RoutineHandle self;
    Routine Count() {
        while (true) {
            co_await NextFrame();
            ++steps;
        }
    }
    // The how argument picks the way to stop: 0 by handle, 1 by stopping all of the component's
    // routines, 2 by hiding the object. The second argument picks the kind of wait that follows,
    // since a plain wait and a nested start take different paths through the scheduler.
    Routine StopSelf(int how, bool thenAwaitARoutine) {
        std::vector<int> local{1, 2, 3};  // lives in the routine's frame
        co_await NextFrame();
        if (how == 0) StopCoroutine(self);
        if (how == 1) StopAllCoroutines();
        if (how == 2) gameObject()->SetActive(false);
        trail.push_back(local.back());  // the frame is still there until the routine next waits
        if (thenAwaitARoutine) co_await Nothing();
        else co_await NextFrame();
        trail.push_back(-1);
    }
    Routine Nothing() { co_return; }
};

TEST(Routines, DestroyingTheComponentAloneEndsItsRoutines) {
    Engine engine;
    SceneObject* object = engine.CreateObject("o");
    auto* writer = object->AddComponent<Writer>();
    auto* survivor = object->AddComponent<Writer>();
    writer->StartCoroutine(writer->Count());
    survivor->StartCoroutine(survivor->Count());
    engine.Tick(frame);
    engine.Destroy(writer);
    for (int i = 0; i < 3; ++i) engine.Tick(frame);  // a resumed routine would write into freed memory
    // One step before the destroy and three after: the survivor on the same object must not lose a
    // frame when its neighbour goes.
    EXPECT_EQ(survivor->steps, 4);
    EXPECT_EQ(engine.routines.Count(), 1u);
}

// A free routine that writes into the component it is given after every frame.
Routine CountInto(Writer* into) {
    while (true) {
        co_await NextFrame();
        ++into->steps;
    }
}

// A member routine whose work is a free routine it awaits.
struct Forwarder : Writer {
    // The awaited free routine names no bindings of its own; it gets this component's protection
    // only through the bindings its parent was started with.
    Routine CountThroughAFreeRoutine() { co_await CountInto(this); }
};

// Routine two writes into both.
Routine CountIntoBoth(Writer* a, Writer* b) {
    while (true) {
        co_await NextFrame();
        ++a->steps;
        ++b->steps;
    }
}

// A routine writes into what it was bound to at its start; whichever of those goes first, it ends
// before it could write into freed memory (AddressSanitizer reads a write after the destroy).
TEST(Routines, EndWhenAnythingTheyAreBoundToGoes) {
    enum Gone { Starter, First, Second };
    struct Case {
        const char* name;
        std::function<void(Writer* starter, Forwarder* first, Writer* second)> start;
        Gone gone;
    };
    // In these starters s is the component that starts the routine, and a and b are written into.
    // Those are named in the braces because being a parameter, or the object a member routine runs
    // on, binds nothing by itself.
    const auto member = [](Writer* s, Forwarder* a, Writer*) { s->StartCoroutine(a->Count(), {a}); };
    const auto free = [](Writer* s, Forwarder* a, Writer*) { s->StartCoroutine(CountInto(a), {a}); };
    const auto nested = [](Writer* s, Forwarder* a, Writer*) { s->StartCoroutine(a->CountThroughAFreeRoutine(), {a}); };
    const auto two = [](Writer* s, Forwarder* a, Writer* b) { s->StartCoroutine(CountIntoBoth(a, b), {a, b}); };
    const Case cases[] = {
        {"a member routine of another component, that one goes", member, First},
        {"a member routine of another component, its starter goes", member, Starter},
        {"a free routine given a component, that one goes", free, First},
        {"a free routine given a component, its starter goes", free, Starter},
        {"a member routine awaiting a free routine, the member's component goes", nested, First},
        {"a member routine awaiting a free routine, its starter goes", nested, Starter},
        {"bound to two components, the first goes", two, First},
        {"bound to two components, the second goes", two, Second},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh engine for each case keeps the step counts and the final routine count from
        // carrying over.
        Engine engine;
        auto* starter = engine.CreateObject("starter")->AddComponent<Writer>();
        auto* first = engine.CreateObject("first")->AddComponent<Forwarder>();
        auto* second = engine.CreateObject("second")->AddComponent<Writer>();
        c.start(starter, first, second);
        engine.Tick(frame);
        EXPECT_EQ(first->steps, 1) << "the routine runs while all it is bound to is there";
        Writer* gone = c.gone == Starter ? starter : c.gone == First ? first : second;
        engine.Destroy(gone->gameObject());
        // Several ticks follow the destroy, so a routine that was wrongly kept would get its
        // chance to write into the missing component.
        for (int i = 0; i < 3; ++i) engine.Tick(frame);
        EXPECT_EQ(engine.routines.Count(), 0u);
    }
}

TEST(Routines, BoundToSomethingAlreadyGoneTheyNeverStart) {
    Engine engine;
    auto* starter = engine.CreateObject("starter")->AddComponent<Writer>();
    // A null pointer gives an empty token, which counts as expired, so the start is refused
    // although the starter itself is alive.
    Writer* none = nullptr;
    EXPECT_FALSE(starter->StartCoroutine(starter->Count(), {none}).IsRunning());
    engine.Tick(frame);
    EXPECT_EQ(starter->steps, 0);
    EXPECT_EQ(engine.routines.Count(), 0u);
}

// Stopping a routine stops the routine it awaits too.
TEST(Routines, ANestedRoutineEndsWithItsParent) {
    Engine engine;
    auto* r = engine.CreateObject("r")->AddComponent<Runner>();
    auto outer = r->StartCoroutine(r->Outer());
    engine.Tick(frame);
    r->StopCoroutine(outer);
    for (int i = 0; i < 3; ++i) engine.Tick(frame);
    // After one tick the list holds -1 and 1. A nested routine that outlived the stop would add 2,
    // and an outer one that went on would add -2.
    EXPECT_EQ(r->resumedAt, (std::vector<int>{-1, 1}));
    EXPECT_EQ(engine.routines.Count(), 0u);
}

TEST(Routines, RoutineThatStopsItselfRunsOnToItsWaitAndEnds) {
    // Runs all six pairings of stop method and following wait. In the nested case the awaited
    // routine is refused because its parent has already ended, and the parent must stay suspended
    // instead of going straight on.
    for (bool thenAwaitARoutine : {false, true})
        for (int how : {0, 1, 2}) {
            SCOPED_TRACE(testing::Message() << "stopped by " << how << (thenAwaitARoutine ? ", then awaits a routine" : ""));
            Engine engine;
            auto* writer = engine.CreateObject("o")->AddComponent<Writer>();
            writer->self = writer->StartCoroutine(writer->StopSelf(how, thenAwaitARoutine));
            for (int i = 0; i < 3; ++i) engine.Tick(frame);
            // The 3 is the last element of the routine's local vector, read after the stop, so it
            // shows the frame was still intact. A -1 behind it would mean the stopped routine woke
            // again.
            EXPECT_EQ(writer->trail, (std::vector<int>{3}));
            EXPECT_FALSE(writer->self.IsRunning());
            EXPECT_EQ(engine.routines.Count(), 0u);
        }
}

TEST(Routines, StopEndsOnlyThatRoutine) {
    Engine engine;
    auto* r = engine.CreateObject("r")->AddComponent<Runner>();
    auto first = r->StartCoroutine(r->Frames(3));
    r->StartCoroutine(r->WaitThenMark(0.05, false));
    r->StopCoroutine(first);
    for (int i = 0; i < 5; ++i) engine.Tick(frame);
    // 0.05 seconds are three frames of 1/60, so the remaining routine writes a single 3. Had the
    // stopped one gone on, 1 and 2 would be in the list as well.
    EXPECT_EQ(r->resumedAt, (std::vector<int>{3}));
}

}  // namespace
