// Building and tearing down the Bullet objects of a scene object's colliders, body and material.
#include <string>

#include "platform/core/log.h"
#include "platform/core/scene_object.h"
#include "platform/physics/bullet_convert.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_material.h"
#include "platform/physics/physics_world_parts.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/world_pose.h"

namespace platform {

// Writes the surface straight into the live Bullet objects, with no rebuild. A collider that is
// part of a body has no object of its own and is covered by the body's rb.
void PhysicsWorld::ApplyMaterial(SceneObject& object, float friction, float restitution) {
    for (auto& component : object.Components()) {
        if (auto* b = dynamic_cast<Rigidbody*>(component.get()); b && b->world == this && b->rb) {
            b->rb->setFriction(friction);
            b->rb->setRestitution(restitution);
        }
        if (auto* c = dynamic_cast<Collider*>(component.get()); c && c->world == this && c->object) {
            c->object->setFriction(friction);
            c->object->setRestitution(restitution);
        }
    }
}

// Teardown must come first: Build does not remove old objects from the Bullet world, and it
// restores the velocities that Teardown saved.
void PhysicsWorld::Rebuild(SceneObject& object) {
    Teardown(object);
    Build(object);
}

// Takes the object's Bullet objects out of the world and frees them, leaving the components
// registered. Bodies go first, because rb and compound hold plain pointers to the collider shapes
// that the second loop frees.
void PhysicsWorld::Teardown(SceneObject& object) {
    for (auto& component : object.Components()) {
        if (auto* b = dynamic_cast<Rigidbody*>(component.get()); b && b->world == this && b->rb) {
            // Kept for Build, so a rolling ball whose radius changes goes on at the same speed.
            b->storedVelocity = FromBullet(b->rb->getLinearVelocity());
            b->storedAngular = FromBullet(b->rb->getAngularVelocity());
            impl->world.removeRigidBody(b->rb.get());
            b->rb.reset();
            b->compound.reset();
            b->parts.clear();
        }
    }
    for (auto& component : object.Components()) {
        if (auto* c = dynamic_cast<Collider*>(component.get()); c && c->world == this) {
            if (c->object) impl->world.removeCollisionObject(c->object.get());
            c->object.reset();
            c->shape.reset();
            c->body = nullptr;
            c->childIndex = -1;
        }
    }
}

// Makes one btRigidBody from the object's solid colliders if it has a registered Rigidbody, and a
// separate collision object for each other collider. It expects nothing left from an earlier
// build, since parts is only appended to here.
void PhysicsWorld::Build(SceneObject& object) {
    Rigidbody* body = nullptr;
    bool any = false;
    for (auto& component : object.Components()) {
        // The first registered Rigidbody wins; a second one on the same object gets no
        // btRigidBody.
        if (auto* b = dynamic_cast<Rigidbody*>(component.get()); b && b->world == this && !body) body = b;
        if (auto* c = dynamic_cast<Collider*>(component.get()); c && c->world == this) any = true;
    }
    if (!any && !body) return;
    float friction = 0.6f, restitution = 0;
    if (auto* m = object.GetComponent<PhysicsMaterial>(); m && m->registered) {
        friction = std::max(m->friction, 0.0f);
        restitution = std::clamp(m->bounciness, 0.0f, 1.0f);
    }
    WorldPose pose = PoseOf(*object.transform());
    Vec3 scale = pose.AbsScale();

    for (auto& component : object.Components()) {
        auto* c = dynamic_cast<Collider*>(component.get());
        if (!c || c->world != this) continue;
        c->shape = c->MakeShape(scale);
        c->builtScale = scale;
        c->builtDimensions = c->Dimensions();
        c->builtCenter = c->center;
        c->builtTrigger = c->isTrigger;
        if (body && !c->isTrigger && !c->IsCharacter()) {
            c->body = body;
            c->childIndex = static_cast<int>(body->parts.size());
            body->parts.push_back(c);
            continue;
        }
        auto o = std::make_unique<btCollisionObject>();
        o->setCollisionShape(c->shape.get());
        c->syncedPosition = pose.Apply(c->center);
        c->syncedRotation = c->IsCharacter() ? Quat{} : pose.rotation;  // a character body stays upright
        o->setWorldTransform(btTransform(ToBullet(c->syncedRotation), ToBullet(c->syncedPosition)));
        o->setUserPointer(c);
        // ColliderOf chooses its cast of the user pointer by this tag, so the two must agree.
        o->setUserIndex(ownerCollider);
        o->setFriction(friction);
        o->setRestitution(restitution);
        int group, mask;
        if (c->IsCharacter()) {
            o->setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
            o->forceActivationState(DISABLE_DEACTIVATION);
            group = groupCharacter;
            // Static colliders are left out of the pairs; SweepCharacter, not contacts, stops the
            // character at them.
            mask = groupAll ^ groupStatic ^ groupCharacter;
        } else if (c->isTrigger) {
            o->setCollisionFlags(btCollisionObject::CF_NO_CONTACT_RESPONSE | btCollisionObject::CF_STATIC_OBJECT);
            // Bullet skips a pair whose two sides are both asleep, so a trigger stays active to
            // keep its contacts with a sleeping body.
            o->forceActivationState(DISABLE_DEACTIVATION);
            group = groupTrigger;
            mask = groupAll;
        } else {
            o->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
            o->forceActivationState(ISLAND_SLEEPING);
            group = groupStatic;
            mask = groupAll ^ groupStatic;
        }
        impl->world.addCollisionObject(o.get(), group, mask);
        c->object = std::move(o);
    }
    if (!body) return;

    Rigidbody& b = *body;
    btCollisionShape* shape = nullptr;
    // A lone centred part is used directly, so a ball keeps its sphere shape type, which the sweep
    // radius below depends on.
    if (b.parts.size() == 1 && b.parts[0]->center == Vec3{}) {
        shape = b.parts[0]->shape.get();
    } else {
        // Children are added in the order of parts, so Bullet's child index is also the index into
        // parts. A body with no parts gets an empty compound.
        b.compound = std::make_unique<btCompoundShape>(true, static_cast<int>(b.parts.size()));
        for (Collider* part : b.parts)
            b.compound->addChildShape(btTransform(btQuaternion::getIdentity(), ToBullet(part->center.Scaled(pose.scale))),
                                      part->shape.get());
        shape = b.compound.get();
    }
    float mass = b.mass;
    // Written this way, the test also catches NaN. The 1 is stored in b.mass too, so the next
    // build does not log again.
    if (!(mass > 0)) {
        Log::Write("Rigidbody on '" + object.name + "': mass must be above 0, using 1");
        mass = 1;
        b.mass = 1;
    }
    btVector3 inertia(0, 0, 0);
    if (!b.isKinematic) {
        // An empty compound has no extents to derive inertia from; a mass of 2 gets 0.2 about each
        // axis.
        if (b.parts.empty()) inertia = btVector3(1, 1, 1) * (0.1f * mass);
        else shape->calculateLocalInertia(mass, inertia);
    }
    // Mass 0 makes Bullet treat a kinematic body as one that forces and contacts cannot push.
    btRigidBody::btRigidBodyConstructionInfo info(b.isKinematic ? 0 : mass, nullptr, shape, inertia);
    info.m_startWorldTransform = btTransform(ToBullet(pose.rotation), ToBullet(pose.position));
    info.m_friction = friction;
    info.m_restitution = restitution;
    info.m_linearDamping = DampingOf(b.drag);
    info.m_angularDamping = DampingOf(b.angularDrag);
    b.rb = std::make_unique<btRigidBody>(info);
    btRigidBody& rb = *b.rb;
    rb.setUserPointer(&b);
    rb.setUserIndex(ownerBody);
    int flags = rb.getCollisionFlags() | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
    if (b.isKinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    rb.setCollisionFlags(flags);
    if (b.isKinematic) rb.forceActivationState(DISABLE_DEACTIVATION);
    // Must be set before addRigidBody, which otherwise gives the body the world's gravity.
    if (!b.useGravity) rb.setFlags(rb.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    if (b.isKinematic) impl->world.addRigidBody(&rb, groupKinematic, groupAll ^ groupStatic ^ groupKinematic);
    else impl->world.addRigidBody(&rb, groupDynamic, groupAll);
    if (!b.useGravity) rb.setGravity(btVector3(0, 0, 0));
    rb.setAngularFactor(b.freezeRotation ? 0.0f : 1.0f);
    if (!b.isKinematic) {
        rb.setLinearVelocity(ToBullet(b.storedVelocity));
        rb.setAngularVelocity(ToBullet(b.storedAngular));
        // Fast small bodies sweep so they never pass through a thin wall in one step.
        // A lone sphere sweeps with its own radius, so it stops at the contact instead of sinking in.
        btVector3 c;
        btScalar r;
        shape->getBoundingSphere(c, r);
        if (shape->getShapeType() == SPHERE_SHAPE_PROXYTYPE) r = static_cast<btSphereShape*>(shape)->getRadius();
        else r *= 0.5f;
        if (r > 0) {
            // Sweeping starts once a step's motion exceeds the threshold: 0.04 for a ball of
            // radius 0.2, and 0.1 from radius 0.5 upwards.
            rb.setCcdMotionThreshold(std::min(r * 0.2f, 0.1f));
            rb.setCcdSweptSphereRadius(r);
        }
    }
    b.builtMass = mass;
    b.builtDrag = b.drag;
    b.builtAngularDrag = b.angularDrag;
    b.builtGravity = b.useGravity;
    b.builtKinematic = b.isKinematic;
    b.builtFreeze = b.freezeRotation;
    b.syncedPosition = pose.position;
    b.syncedRotation = pose.rotation;
}

// A changed size, scale, centre or trigger switch means new Bullet objects.
bool PhysicsWorld::ShapeChanged(const Collider& c, Vec3 scale) {
    // The centre counts only for a part of a body, where it is fixed in the compound. A collider
    // with its own object carries it in the object's position, which can change without a new
    // shape.
    return c.builtScale != scale || c.builtDimensions != c.Dimensions() || c.builtTrigger != c.isTrigger ||
           (c.body && c.builtCenter != c.center);
}

}  // namespace platform
