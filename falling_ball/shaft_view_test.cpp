#include "falling_ball/shaft_view.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The framing's arithmetic at the extremes the scene test does not reach: a very tall and a very wide
// window both hold the shaft and keep the hazard's top on the bar's edge.
TEST(FrameShaft, HoldsTheShaftAtEveryAspect) {
    const Plummet::ShaftNeeds needs;
    const float tanHalf = std::tan(20 * 3.14159265f / 180);
    for (float aspect : {0.3f, 9 / 19.5f, 9 / 16.0f, 0.75f, 16 / 9.0f, 3.0f}) {
        SCOPED_TRACE(aspect);
        const float share = 0.12f;
        const Plummet::ShaftView view = Plummet::FrameShaft(aspect, share, 40, needs);
        EXPECT_NEAR(view.halfHeight, view.distance * tanHalf, 1e-3f);
        EXPECT_LE(needs.halfWidth / (view.distance - needs.wallFront), aspect * tanHalf + 1e-4f) << "walls in view";
        EXPECT_NEAR(view.lift + (1 - 2 * share) * view.halfHeight, needs.top, 1e-3f) << "hazard on the bar's edge";
        EXPECT_LE(view.lift - view.halfHeight, needs.bottom + 1e-3f) << "the depth below in view";
    }
}

}  // namespace
