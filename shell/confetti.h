#pragma once

#include "platform/effects/screen_particles.h"

namespace platform {
class SceneObject;
}

// A confetti burst in the app's colours, still until something calls Emit; made on a canvas at a
// point relative to its centre, and drawn over what the canvas held before it.
platform::ScreenParticles* CreateConfetti(platform::SceneObject* canvas, float x, float y);
