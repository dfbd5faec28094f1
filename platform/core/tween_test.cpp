#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/engine.h"
#include "platform/core/easing.h"
#include "platform/core/tween.h"

using namespace platform;

namespace {

struct EaseSample {
    Ease ease;
    float t;
    float expected;
};

class EasingTest : public ::testing::TestWithParam<EaseSample> {};

// For example, out-bounce at 0.2 is still in its first arc: 7.5625 * 0.2 * 0.2 = 0.3025.
TEST_P(EasingTest, MatchesTheStandardCurve) {
    EXPECT_NEAR(Evaluate(GetParam().ease, GetParam().t), GetParam().expected, 1e-4);
}

// Values of the standard formulas: out-quad 1-(1-t)^2; out-back with c1 = 1.70158; out-bounce with
// n1 = 7.5625, d1 = 2.75.
INSTANTIATE_TEST_SUITE_P(Samples, EasingTest,
                         ::testing::Values(EaseSample{Ease::Linear, 0.3f, 0.3f}, EaseSample{Ease::OutQuad, 0.0f, 0.0f},
                                           EaseSample{Ease::OutQuad, 0.5f, 0.75f},
                                           EaseSample{Ease::OutQuad, 1.0f, 1.0f},
                                           EaseSample{Ease::OutBack, 0.5f, 1.0876975f},
                                           EaseSample{Ease::OutBack, 1.0f, 1.0f},
                                           EaseSample{Ease::OutBounce, 0.2f, 0.3025f},
                                           EaseSample{Ease::OutBounce, 0.5f, 0.765625f},
                                           EaseSample{Ease::OutBounce, 0.8f, 0.94f},
                                           EaseSample{Ease::OutBounce, 0.95f, 0.984531f},
                                           EaseSample{Ease::OutBounce, 1.0f, 1.0f}));

// Seconds per tick, so Run(10) covers one second. Sums of 0.1 are not exact in binary, hence the
// tolerances on values read in mid-flight.
constexpr double frame = 0.1;

struct TweenFixture : ::testing::Test {
    Engine engine;
    SceneObject* object = engine.CreateObject("target");
    float value = 0;
    // Writes into the fixture's value and is bound to object, so it ends when that object is
    // destroyed.
    Tween Animate(float to, float duration) {
        return TweenFloat(object, [this] { return value; }, [this](float v) { value = v; }, to, duration);
    }
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) engine.Tick(frame);
    }
};

TEST_F(TweenFixture, DefaultEaseIsOutQuadAndCompletionRunsOnce) {
    int completed = 0;
    Animate(10, 1.0f).OnComplete([&] { ++completed; });
    Run(5);
    // Half way, out-quad gives 1 - 0.5 * 0.5 = 0.75 of the way to 10.
    EXPECT_NEAR(value, 7.5f, 1e-3);
    Run(10);
    EXPECT_FLOAT_EQ(value, 10);
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenFixture, StartsFromTheValueWhenItBegins) {
    Animate(10, 1.0f).SetEase(Ease::Linear).SetDelay(0.5f);
    // Changed after the tween was created. At 0.4 s the delay is still running, so the 4 must be
    // untouched.
    value = 4;
    Run(4);
    EXPECT_FLOAT_EQ(value, 4);
    Run(11);
    EXPECT_NEAR(value, 10, 1e-4);
}

TEST_F(TweenFixture, RestartLoopsJumpBackToTheStart) {
    Animate(1, 1.0f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Restart);
    // 1.2 s is 0.2 into the second round; ten more frames land at the same place in the third.
    Run(12);
    EXPECT_NEAR(value, 0.2f, 1e-3);
    Run(10);
    EXPECT_NEAR(value, 0.2f, 1e-3);
}

TEST_F(TweenFixture, YoyoLoopsGoBackAndForth) {
    Animate(1, 1.0f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
    Run(12);
    // At 1.2 s the second round runs backwards, giving 1 - 0.2; at 2.2 s the third runs forwards
    // again.
    EXPECT_NEAR(value, 0.8f, 1e-3);
    Run(10);
    EXPECT_NEAR(value, 0.2f, 1e-3);
}

// A decorative loop finishes its round when the runner rests, holds at its start without counting as
// moving, and goes on from there once the rest ends; other animations keep running.
TEST_F(TweenFixture, DecorativeLoopsRestAtTheirStart) {
    struct Case {
        const char* what;
        LoopType loop;
        int framesBeforeRest;  // of 1/8 s, one-second rounds
        int framesToRest;      // until the value is back at its start
    };
    // A yoyo is back at its start every 16 frames and a restarting loop every 8, so 3 + 13, 12 + 4
    // and 4 + 4 frames each reach a start. The loop that has not begun stands on its start already
    // and needs one tick to be marked at rest.
    const Case cases[] = {
        {"yoyo on its way out", LoopType::Yoyo, 3, 13},
        {"yoyo on its way back", LoopType::Yoyo, 12, 4},
        {"restarting loop", LoopType::Restart, 4, 4},
        {"not yet begun", LoopType::Yoyo, 0, 1},
    };
    // A power of two, so the summed times are exact and meet the round boundaries without
    // rounding.
    const double eighth = 0.125;
    for (const Case& c : cases) {
        // A fresh engine for each case, so neither the resting flag nor earlier tweens carry over.
        Engine local;
        SceneObject* target = local.CreateObject("target");
        float pulse = 0, other = 0;
        TweenFloat(target, [&] { return pulse; }, [&](float v) { pulse = v; }, 1, 1.0f)
            .SetEase(Ease::Linear)
            .SetLoops(-1, c.loop)
            .SetIdleRest();
        TweenFloat(target, [&] { return other; }, [&](float v) { other = v; }, 1, 1.0f)
            .SetEase(Ease::Linear)
            .SetLoops(-1, LoopType::Yoyo);
        for (int i = 0; i < c.framesBeforeRest; ++i) local.Tick(eighth);
        local.tweens.SetResting(true);
        for (int i = 0; i < c.framesToRest - 1; ++i) local.Tick(eighth);
        // One frame before its rest a yoyo is at 0.125 and the restarting loop at 0.875. The case
        // not yet begun is still at 0 and is left out.
        if (c.framesToRest > 1) {
            EXPECT_GT(pulse, 0.1f) << c.what;
        }
        EXPECT_EQ(local.tweens.MovingCount(), 2u) << c.what;
        local.Tick(eighth);
        EXPECT_NEAR(pulse, 0, 1e-4) << c.what;
        EXPECT_EQ(local.tweens.MovingCount(), 1u) << c.what;
        float otherBefore = other;
        // The other tween repeats every 16 frames, and an odd number of frames can land neither on
        // the same phase nor on its mirror image, so its value must differ.
        for (int i = 0; i < 19; ++i) local.Tick(eighth);
        EXPECT_NEAR(pulse, 0, 1e-4) << c.what;
        EXPECT_NE(other, otherBefore) << c.what;

        local.tweens.SetResting(false);
        local.Tick(eighth);
        local.Tick(eighth);
        EXPECT_NEAR(pulse, 0.25f, 1e-4) << c.what;  // goes on from its start
        EXPECT_EQ(local.tweens.MovingCount(), 2u) << c.what;
    }
}

TEST_F(TweenFixture, FiniteYoyoEndsWhereItStarted) {
    // An even number of yoyo rounds ends on the starting value itself, so the tolerance can be
    // tight.
    Animate(1, 1.0f).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo);
    Run(30);
    EXPECT_NEAR(value, 0.0f, 1e-6);
    EXPECT_EQ(engine.tweens.Count(), 0u);
}

TEST_F(TweenFixture, SequencePlaysOneAfterAnother) {
    float second = 0;
    std::vector<float> atCallback;
    // The first tween fills 0 to 1 s, the callback sits at 1 s and the second tween fills 1 to 2
    // s.
    Sequence s(engine);
    s.Append(Animate(1, 1.0f).SetEase(Ease::Linear))
        .AppendCallback([&] { atCallback.push_back(value); })
        .Append(TweenFloat(object, [&] { return second; }, [&](float v) { second = v; }, 2, 1.0f).SetEase(Ease::Linear));
    Run(5);
    EXPECT_NEAR(value, 0.5f, 1e-3);
    EXPECT_FLOAT_EQ(second, 0);
    Run(10);
    EXPECT_FLOAT_EQ(value, 1);
    // At 1.5 s the second tween is half way to 2.
    EXPECT_NEAR(second, 1.0f, 1e-3);
    Run(10);
    EXPECT_FLOAT_EQ(second, 2);
    // Many later frames are also past the callback's time, yet it must run only once.
    EXPECT_EQ(atCallback.size(), 1u);
}

// A blink: out to 0 over 1 s, back to 1 over 1 s, round after round. Every round starts again from
// the first fade's own start (1), not from where the second fade began (0); and resting between
// rounds holds it at that start, shown.
TEST_F(TweenFixture, RepeatedSequenceStartsEveryRoundWhereTheFirstBegan) {
    value = 1;
    Sequence blink(engine);
    blink.Append(Animate(0, 1.0f)).Append(Animate(1, 1.0f)).SetLoops(-1, LoopType::Restart).SetIdleRest();
    for (int i = 1; i <= 60; ++i) {
        Run(1);
        const float round = std::fmod(static_cast<float>(i) * static_cast<float>(frame), 2.0f);
        const float expected = round < 1 ? 1 - Evaluate(Ease::OutQuad, round) : Evaluate(Ease::OutQuad, round - 1);
        ASSERT_NEAR(value, expected, 2e-3) << "at " << i * frame << " s";
    }
    Run(5);  // half way down the fourth round's fade out
    engine.tweens.SetResting(true);
    Run(100);
    EXPECT_NEAR(value, 1, 1e-4) << "rests at its start, shown";
    engine.tweens.SetResting(false);
    Run(5);
    EXPECT_NEAR(value, 1 - Evaluate(Ease::OutQuad, 0.5f), 2e-3) << "and goes on from there";
}

// Two animations of one value in a sequence, the second not reached yet, must not hold the value at
// the second's start while the first plays (a hop up then down, with a pause before it).
TEST_F(TweenFixture, RepeatedSequenceLetsTheRunningChildWrite) {
    Sequence hop(engine);
    hop.AppendInterval(0.5f)
        .Append(Animate(10, 1.0f).SetEase(Ease::Linear))
        .Append(Animate(0, 1.0f).SetEase(Ease::Linear))
        .SetLoops(-1, LoopType::Restart);
    Run(28);  // the second round's pause
    EXPECT_NEAR(value, 0, 1e-3) << "back at the start during the pause";
    Run(7);  // half way up
    EXPECT_NEAR(value, 5, 1e-2);
}

TEST_F(TweenFixture, EndsWithItsTargetObject) {
    int completed = 0;
    Animate(10, 1.0f).OnComplete([&] { ++completed; });
    Run(2);
    engine.Destroy(object);
    Run(1);  // the object lives to the end of the frame
    // Read after the frame in which the object goes, since the tween may still move during it.
    // From here on the value must stand still.
    float before = value;
    Run(20);
    // Losing the target ends the tween without counting as completion.
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(engine.tweens.Count(), 0u);
    EXPECT_FLOAT_EQ(value, before);
}

TEST_F(TweenFixture, MoveAndScaleTargets) {
    auto* t = object->transform();
    MoveTo(t, {10, 20, 0}, 1.0f).SetEase(Ease::Linear);
    ScaleYTo(t, 3, 1.0f).SetEase(Ease::Linear);
    Run(5);
    EXPECT_NEAR(t->GetPosition().x, 5, 1e-3);
    // The scale starts at 1, so half way to 3 is 2, while x keeps its 1.
    EXPECT_NEAR(t->localScale.y, 2, 1e-3);
    EXPECT_FLOAT_EQ(t->localScale.x, 1);
}

}  // namespace
