#pragma once

namespace platform {

// The standard easing curves; OutQuad is the default of every animation.
enum class Ease { Linear, InQuad, OutQuad, InOutQuad, OutBack, OutBounce, InOutSine };

float Evaluate(Ease ease, float t);

}  // namespace platform
