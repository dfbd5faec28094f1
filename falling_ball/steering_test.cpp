/*
 * Checks both speed rules on plain numbers, with no scene or engine: a table of inputs for
 * steering, then single frames of falling.
 */
#include "falling_ball/steering.h"

#include <gtest/gtest.h>

namespace {

TEST(SteeringSpeed, ThePointerOffTheMiddleOverridesTheAxis) {
    struct Case {
        const char* name;
        Plummet::SteeringInput input;
        float speed;
    };
    // A 541 pixel wide screen has its middle at pixel 270.
    const Case cases[] = {
        {"the axis alone, at full deflection", {-1, false, 500, 541}, -5},
        {"the axis alone, half way", {0.5f, false, 0, 541}, 2.5f},
        {"held on the right half while the axis reads -1", {-1, true, 400, 541}, 3.5f},
        {"held on the left half while the axis reads 1", {1, true, 100, 541}, -3.5f},
        {"held just right of the middle rounded toward zero", {0, true, 270.5f, 541}, 3.5f},
        {"held exactly on the middle leaves the axis", {0.4f, true, 270, 541}, 2},
        {"not held, the pointer's place does not count", {0, false, 530, 541}, 0},
    };
    // With axisSpeed 5 and pointerSpeed 3.5, an axis of 0.4 gives 2, while a pointer held off the
    // middle gives 3.5 or -3.5 whatever the axis reads.
    for (const Case& c : cases) EXPECT_FLOAT_EQ(Plummet::SteeringSpeed(c.input, 5, 3.5f), c.speed) << c.name;
}

TEST(FallingSpeed, GravityPullsWithoutLimitUntilTheGround) {
    EXPECT_FLOAT_EQ(Plummet::FallingSpeed(0, false, 10, 0.5f), -5);
    // One frame adds -10 x 0.1 = -1 even at -500, so a clamp on the fall would fail here.
    EXPECT_FLOAT_EQ(Plummet::FallingSpeed(-500, false, 10, 0.1f), -501) << "no terminal speed";
    EXPECT_FLOAT_EQ(Plummet::FallingSpeed(-7, true, 10, 0.1f), 0) << "standing on a bar";
}

}  // namespace
