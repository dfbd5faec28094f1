/*
 * Registers the surface with the engine's PhysicsWorld on enable and takes it out again on
 * disable.
 */
#include "platform/physics/physics_material.h"

#include "platform/core/engine.h"
#include "platform/physics/physics_world.h"

namespace platform {

void PhysicsMaterial::OnEnable() { GetEngine().Extension<PhysicsWorld>().Add(*this); }

void PhysicsMaterial::OnDisable() { GetEngine().Extension<PhysicsWorld>().Remove(*this); }

}  // namespace platform
