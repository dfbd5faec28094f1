/*
 * Forwards each query to the PhysicsWorld held as an extension of the given engine, so callers
 * need not know the world class.
 */
#include "platform/physics/physics.h"

#include "platform/core/engine.h"
#include "platform/physics/physics_world.h"

namespace platform::Physics {

bool Raycast(Engine& engine, Vec3 origin, Vec3 direction, RaycastHit& hit, float maxDistance) {
    return engine.Extension<PhysicsWorld>().Raycast(origin, direction, hit, maxDistance);
}

std::vector<Collider*> OverlapSphere(Engine& engine, Vec3 centre, float radius) {
    std::vector<Collider*> results;
    engine.Extension<PhysicsWorld>().OverlapSphere(centre, radius, results);
    return results;
}

int OverlapSphereNonAlloc(Engine& engine, Vec3 centre, float radius, std::vector<Collider*>& results) {
    // The world clears results first, so contents from an earlier query do not mix in.
    return engine.Extension<PhysicsWorld>().OverlapSphere(centre, radius, results);
}

}  // namespace platform::Physics
