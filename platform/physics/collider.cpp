/*
 * Registers colliders with the engine's PhysicsWorld while they are enabled and makes the Bullet
 * shapes for boxes and spheres, with sizes taken from the fields times the lossy scale.
 */
#include "platform/physics/collider.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/physics/bullet_convert.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/world_pose.h"

namespace platform {

Collider::Collider() = default;

Collider::~Collider() {
    // The pointer is null while the collider is not registered, so one that has already left is
    // not removed twice.
    if (world) world->Remove(*this);
}

void Collider::OnEnable() { GetEngine().Extension<PhysicsWorld>().Add(*this); }

void Collider::OnDisable() {
    if (world) world->Remove(*this);
}

Vec3 Collider::WorldCenter() const { return PoseOf(*transform()).Apply(center); }

std::unique_ptr<btCollisionShape> BoxCollider::MakeShape(Vec3 lossyScale) const {
    Vec3 half = size.Scaled(lossyScale) * 0.5f;
    half = {std::fabs(half.x), std::fabs(half.y), std::fabs(half.z)};
    auto box = std::make_unique<btBoxShape>(ToBullet(half));
    // Bullet keeps its margin inside the box; a thin box gets a thinner one.
    box->setMargin(std::min(0.04f, 0.5f * std::min({half.x, half.y, half.z})));
    return box;
}

std::unique_ptr<btCollisionShape> SphereCollider::MakeShape(Vec3 lossyScale) const {
    float scale = std::max({lossyScale.x, lossyScale.y, lossyScale.z});
    // The floor of 1e-4 keeps a zero radius from making an empty sphere.
    return std::make_unique<btSphereShape>(std::max(std::fabs(radius) * scale, 1e-4f));
}

}  // namespace platform
