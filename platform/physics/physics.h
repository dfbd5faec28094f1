#pragma once

#include <vector>

#include "platform/core/math.h"

namespace platform {

class Engine;
class Collider;

struct RaycastHit {
    Vec3 point;
    Vec3 normal;
    float distance = 0;
    Collider* collider = nullptr;
};

// Queries of the engine's physics world. Triggers are included; a collider that contains the ray's
// origin is not hit (a ray from a ball's centre passes out of the ball).
namespace Physics {

// The nearest hit along `direction` within maxDistance.
bool Raycast(Engine& engine, Vec3 origin, Vec3 direction, RaycastHit& hit, float maxDistance);
// Every collider touching the sphere, each once, in the order the colliders joined the world.
std::vector<Collider*> OverlapSphere(Engine& engine, Vec3 centre, float radius);
// The same into a vector the caller keeps, so a query every step allocates nothing; returns the count.
int OverlapSphereNonAlloc(Engine& engine, Vec3 centre, float radius, std::vector<Collider*>& results);

}  // namespace Physics
}  // namespace platform
