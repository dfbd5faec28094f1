#pragma once

#include <optional>

namespace platform {

// What one frame did, gathered by the engine and the runtime around it: enough to tell whether the
// next frame is needed at once, at a known time, or only once input arrives.
struct FrameActivity {
    bool inputArrived = false;    // any window or input event was read
    bool inputHeld = false;       // a key or pointer is held, or the axis is not at rest
    bool pictureChanged = false;  // the frame drew a picture different from the one before
    bool worldChanged = false;    // routines resumed, objects made or removed, a scene load, a layer's request
    bool animating = false;       // value animations are running
    std::optional<double> nextTimed;  // real seconds to the earliest timed routine wait or delayed destroy
};

// The most frames a second the desktop loop runs.
inline constexpr double kFrameSeconds = 1.0 / 60.0;

// How long the desktop loop may wait for events before the next frame, in seconds: 0 runs it at once
// (the frame cap still applies); none waits for input alone. A frame that changed anything is followed
// by one more, so whatever it set moving is seen. A wait never exceeds longestWait, so a waking frame's
// time is never clamped and a timed routine ends on time.
std::optional<double> IdleWait(const FrameActivity& frame, double longestWait);

}  // namespace platform
