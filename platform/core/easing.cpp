/*
 * Maps an animation's progress t, from 0 to 1, onto a curve that also runs from 0 to 1; t is not
 * clamped.
 */
#include "platform/core/easing.h"

#include <cmath>

namespace platform {

namespace {
// Four parabolas: the first reaches 1 at t = 1 / 2.75, and the later ones dip to 0.75, 0.9375 and
// 0.984375 before returning to 1.
float OutBounce(float t) {
    constexpr float n1 = 7.5625f;
    constexpr float d1 = 2.75f;
    if (t < 1.0f / d1) return n1 * t * t;
    if (t < 2.0f / d1) {
        t -= 1.5f / d1;
        return n1 * t * t + 0.75f;
    }
    if (t < 2.5f / d1) {
        t -= 2.25f / d1;
        return n1 * t * t + 0.9375f;
    }
    t -= 2.625f / d1;
    return n1 * t * t + 0.984375f;
}
}  // namespace

float Evaluate(Ease ease, float t) {
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return 1.0f - (1.0f - t) * (1.0f - t);
        case Ease::InOutQuad: return t < 0.5f ? 2.0f * t * t : 1.0f - std::pow(-2.0f * t + 2.0f, 2.0f) / 2.0f;
        case Ease::OutBack: {
            constexpr float c1 = 1.70158f;
            constexpr float c3 = c1 + 1.0f;
            // Overshoots before settling: t = 0.5 already gives about 1.09.
            float u = t - 1.0f;
            return 1.0f + c3 * u * u * u + c1 * u * u;
        }
        case Ease::OutBounce: return OutBounce(t);
        case Ease::InOutSine: return -(std::cos(3.14159265f * t) - 1.0f) / 2.0f;
    }
    return t;
}

}  // namespace platform
