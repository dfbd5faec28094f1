/*
 * Turns a frame's activity into the wait before the next one.
 */
#include "platform/core/frame_pacing.h"

#include <algorithm>

namespace platform {

std::optional<double> IdleWait(const FrameActivity& frame, double longestWait) {
    if (frame.inputArrived || frame.inputHeld || frame.pictureChanged || frame.worldChanged || frame.animating) return 0.0;
    if (!frame.nextTimed) return std::nullopt;
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp
    // requires.
    return std::clamp(*frame.nextTimed, 0.0, std::max(0.0, longestWait));
}

}  // namespace platform
