#pragma once

#include "platform/core/engine.h"

namespace PM {

struct MazeLook;

// The ball at a position (its centre): a sphere of diameter 1 on a frictionless body, its paint
// material, a contact shadow, and the jump it makes when the level is complete.
platform::SceneObject* BuildBall(platform::Engine& engine, const MazeLook& look, platform::Vec3 position,
                                 platform::SceneObject* parent);

}  // namespace PM
