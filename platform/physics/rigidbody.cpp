/*
 * Keeps a physics component and its Bullet body in step. Enabling joins the engine's PhysicsWorld,
 * while disabling or destruction leaves it if a world is set. Setters store the value first, so it
 * can be given before a body exists; getters prefer the live body.
 */
#include "platform/physics/rigidbody.h"

#include "platform/core/engine.h"
#include "platform/physics/bullet_convert.h"
#include "platform/physics/physics_world.h"

namespace platform {

Rigidbody::Rigidbody() = default;

Rigidbody::~Rigidbody() {
    if (world) world->Remove(*this);
}

void Rigidbody::OnEnable() { GetEngine().Extension<PhysicsWorld>().Add(*this); }

void Rigidbody::OnDisable() {
    if (world) world->Remove(*this);
}

Vec3 Rigidbody::velocity() const { return rb ? FromBullet(rb->getLinearVelocity()) : storedVelocity; }

void Rigidbody::SetVelocity(Vec3 v) {
    storedVelocity = v;
    if (!rb || isKinematic) return;
    rb->setLinearVelocity(ToBullet(v));
    // Bullet does not wake a sleeping body when its velocity is set; a zero velocity lets it sleep
    // on.
    if (v != Vec3{}) rb->activate();
}

Vec3 Rigidbody::angularVelocity() const { return rb ? FromBullet(rb->getAngularVelocity()) : storedAngular; }

void Rigidbody::SetAngularVelocity(Vec3 v) {
    storedAngular = v;
    if (!rb || isKinematic) return;
    rb->setAngularVelocity(ToBullet(v));
    if (v != Vec3{}) rb->activate();
}

void Rigidbody::AddForce(Vec3 force) {
    if (!rb || isKinematic) return;
    rb->applyCentralForce(ToBullet(force));
    // A sleeping body would not be moved by the force.
    rb->activate();
}

void Rigidbody::WakeUp() {
    if (rb) rb->activate();
}

bool Rigidbody::IsSleeping() const { return rb && !isKinematic && !rb->isActive(); }

}  // namespace platform
