// Bringing the Bullet objects to the transforms before a step, and the transforms to the bodies after.
#include "platform/physics/bullet_convert.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_material.h"
#include "platform/physics/physics_world_parts.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/world_pose.h"

namespace platform {

// Carries state both ways between the scene's transforms and Bullet, comparing with the values
// last handed over so that unchanged objects are passed over. Going in, gravity and surfaces come
// first, then colliders without a body, then rigid bodies with their mass, damping, gravity and
// rotation settings; a changed shape or kinematic switch goes to Rebuild instead. Going out,
// active dynamic bodies write their transforms and record the pose just written, so the next pass
// in does not take the simulation's own result for a move. Step runs the two halves around the
// simulation, and SyncTransforms runs the inward half alone.
void PhysicsWorld::SyncIn() {
    Impl& m = *impl;
    if (gravity != m.builtGravity) {
        m.builtGravity = gravity;
        m.world.setGravity(ToBullet(gravity));
    }
    for (PhysicsMaterial* material : m.materials) {
        if (material->friction == material->appliedFriction && material->bounciness == material->appliedBounciness)
            continue;
        // The raw values are remembered, not the clamped ones, so a bounciness left at 1.5 is
        // applied once as 1 instead of at every pass.
        material->appliedFriction = material->friction;
        material->appliedBounciness = material->bounciness;
        ApplyMaterial(*material->gameObject(), std::max(material->friction, 0.0f),
                      std::clamp(material->bounciness, 0.0f, 1.0f));
    }
    for (size_t i = 0; i < m.colliders.size(); ++i) {
        Collider& c = *m.colliders[i];
        if (c.body || !c.object) continue;
        WorldPose pose = PoseOf(*c.transform());
        if (ShapeChanged(c, pose.AbsScale())) {
            Rebuild(*c.gameObject());
            continue;
        }
        Vec3 p = pose.Apply(c.center);
        Quat q = c.IsCharacter() ? Quat{} : pose.rotation;
        if (p == c.syncedPosition && q == c.syncedRotation) continue;
        c.syncedPosition = p;
        c.syncedRotation = q;
        c.object->setWorldTransform(btTransform(ToBullet(q), ToBullet(p)));
        // The world does not refresh the boxes of resting objects by itself, so without this the
        // broadphase would keep finding the collider at its old place.
        m.world.updateSingleAabb(c.object.get());
    }
    for (size_t i = 0; i < m.bodies.size(); ++i) {
        Rigidbody& b = *m.bodies[i];
        if (!b.rb) continue;
        WorldPose pose = PoseOf(*b.transform());
        bool rebuild = b.isKinematic != b.builtKinematic;
        for (Collider* part : b.parts) rebuild = rebuild || ShapeChanged(*part, pose.AbsScale());
        if (rebuild) {
            Rebuild(*b.gameObject());
            continue;
        }
        btRigidBody& rb = *b.rb;
        if (b.mass != b.builtMass && !b.isKinematic && b.mass > 0) {
            btVector3 inertia(1, 1, 1);
            if (!b.parts.empty()) rb.getCollisionShape()->calculateLocalInertia(b.mass, inertia);
            else inertia *= 0.1f * b.mass;
            rb.setMassProps(b.mass, inertia);
            rb.updateInertiaTensor();
            b.builtMass = b.mass;
        }
        if (b.drag != b.builtDrag || b.angularDrag != b.builtAngularDrag) {
            // DampingOf turns a drag rate into the share of speed lost per second, 1 - exp(-drag),
            // so a drag of 1 becomes about 0.63.
            rb.setDamping(DampingOf(b.drag), DampingOf(b.angularDrag));
            b.builtDrag = b.drag;
            b.builtAngularDrag = b.angularDrag;
        }
        if (b.useGravity != b.builtGravity) {
            b.builtGravity = b.useGravity;
            // The flag keeps a later setGravity on the world from reaching this body; the next
            // call sets the pull it has now.
            rb.setFlags(b.useGravity ? rb.getFlags() & ~BT_DISABLE_WORLD_GRAVITY : rb.getFlags() | BT_DISABLE_WORLD_GRAVITY);
            rb.setGravity(b.useGravity ? ToBullet(gravity) : btVector3(0, 0, 0));
            rb.activate();
        }
        if (b.freezeRotation != b.builtFreeze) {
            b.builtFreeze = b.freezeRotation;
            rb.setAngularFactor(b.freezeRotation ? 0.0f : 1.0f);
            // A zero angular factor stops new turning but leaves the spin already there, so that
            // is cleared as well.
            if (b.freezeRotation) rb.setAngularVelocity(btVector3(0, 0, 0));
        }
        if (pose.position == b.syncedPosition && pose.rotation == b.syncedRotation) continue;
        b.syncedPosition = pose.position;
        b.syncedRotation = pose.rotation;
        btTransform t(ToBullet(pose.rotation), ToBullet(pose.position));
        rb.setWorldTransform(t);
        rb.setInterpolationWorldTransform(t);
        rb.activate();
        m.world.updateSingleAabb(&rb);
    }
}

void PhysicsWorld::SyncOut() {
    for (Rigidbody* b : impl->bodies) {
        if (!b->rb || b->isKinematic || !b->rb->isActive()) continue;
        const btTransform& t = b->rb->getWorldTransform();
        Transform& tr = *b->transform();
        tr.SetPosition(FromBullet(t.getOrigin()));
        tr.SetRotation(FromBullet(t.getRotation()));
        // Read back what the transform holds, so rounding in a parent's space is not taken for a move.
        WorldPose pose = PoseOf(tr);
        b->syncedPosition = pose.position;
        b->syncedRotation = pose.rotation;
    }
}

void PhysicsWorld::SyncTransforms() { SyncIn(); }

}  // namespace platform
