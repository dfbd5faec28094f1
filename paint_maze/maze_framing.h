#pragma once

#include "platform/core/math.h"

namespace PM {

// How the camera looks at the maze: tilted from straight down, a vertical field of view, and the part
// of the screen the maze may fill (normalised -1..1, y up), which leaves room for the top bar: across
// the middle, or on a wide window the part beside the bar's column (`centre` its middle, `side` its
// half-width).
struct FramingLook {
    float pitchDegrees = 78;
    float fieldOfView = 40;
    float top = 0.62f;
    float bottom = -0.86f;
    float side = 0.95f;
    float centre = 0;
};

struct CameraPlace {
    platform::Vec3 position;
    platform::Quat rotation;
};

// The nearest camera place that shows the whole maze (width x depth units around the origin, walls one
// unit high) inside the allowed part of a screen of this aspect (width / height).
CameraPlace FrameMaze(float width, float depth, float aspect, const FramingLook& look = {});

}  // namespace PM
