/*
 * Runs an engine at 60 frames a second to check that a flag's jump clip lifts and squashes the
 * object, repeats while the flag is set, and returns the object to its starting pose afterwards.
 */
#include "platform/core/animator.h"

#include <gtest/gtest.h>

#include "platform/core/engine.h"

namespace platform {
namespace {

TEST(AnimatorTest, JumpFlagPlaysTheHopWhileSetAndRestsWhenCleared) {
    Engine engine;
    SceneObject* ball = engine.CreateObject("ball");
    ball->transform()->localPosition = {2, 0.5f, 1};
    auto* animator = ball->AddComponent<Animator>();
    animator->AddBoolClip("isJumping", TransformClip::Jump(1.0f, 0.6f, 0.3f));
    engine.Tick(1.0 / 60);
    EXPECT_EQ(ball->transform()->localPosition.y, 0.5f);  // nothing until the flag is set

    animator->SetBool("isJumping", true);
    float highest = 0, flattest = 1;
    // 36 frames of 1/60 s make 0.6 s.
    for (int i = 0; i < 36; ++i) {  // one hop
        engine.Tick(1.0 / 60);
        highest = std::max(highest, ball->transform()->localPosition.y - 0.5f);
        flattest = std::min(flattest, ball->transform()->localScale.y);
        EXPECT_EQ(ball->transform()->localPosition.x, 2);
    }
    EXPECT_NEAR(highest, 1.0f, 0.05f);
    EXPECT_LT(flattest, 0.8f);  // squashed on landing
    EXPECT_TRUE(animator->IsPlaying("isJumping"));
    // Still set: it hops again.
    for (int i = 0; i < 15; ++i) engine.Tick(1.0 / 60);
    // 15 more frames put the ball 0.25 s into the second hop, more than 0.5 above its rest height.
    EXPECT_GT(ball->transform()->localPosition.y, 1.0f);

    animator->SetBool("isJumping", false);
    // 40 frames last longer than one 0.6 s round, so the running hop is sure to end.
    for (int i = 0; i < 40; ++i) engine.Tick(1.0 / 60);
    EXPECT_FALSE(animator->IsPlaying("isJumping"));
    // Exact equality holds because the recorded pose is written back, not recomputed.
    EXPECT_EQ(ball->transform()->localPosition.y, 0.5f);
    EXPECT_EQ(ball->transform()->localScale.y, 1.0f);
}

}  // namespace
}  // namespace platform
