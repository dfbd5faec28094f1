/*
 * Owns the Bullet world, the lists of components taking part in it and the order of work within a
 * fixed step. Components join through Add and leave through Remove, which edit those lists and
 * have the Bullet objects of the affected scene object rebuilt. Step, run from the engine's
 * physics event, brings transforms in, simulates, writes transforms out and then reports triggers.
 * The lists hold plain pointers, so a component has to leave before it dies; the destructor in
 * turn marks whatever is still listed as out of the world.
 */
#include "platform/physics/physics_world.h"

#include <BulletCollision/CollisionDispatch/btManifoldResult.h>

#include "platform/core/engine.h"
#include "platform/physics/bullet_convert.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_material.h"
#include "platform/physics/physics_world_parts.h"
#include "platform/physics/rigidbody.h"

namespace platform {

namespace {

// Contacts combine the two surfaces by their average, as PhysicsMaterial promises.
bool AverageMaterials(btManifoldPoint& cp, const btCollisionObjectWrapper* a, int, int,
                      const btCollisionObjectWrapper* b, int, int) {
    const btCollisionObject* oa = a->getCollisionObject();
    const btCollisionObject* ob = b->getCollisionObject();
    // This replaces the product Bullet forms by default: friction 0.2 against 0.6 gives 0.4 rather
    // than 0.12.
    cp.m_combinedFriction = (oa->getFriction() + ob->getFriction()) * 0.5f;
    cp.m_combinedRestitution = (oa->getRestitution() + ob->getRestitution()) * 0.5f;
    return true;
}

}  // namespace

PhysicsWorld::PhysicsWorld(Engine& e) : engine(e), impl(std::make_unique<Impl>()) {
    // The hook is a single global for the process, not a setting of this world.
    gContactAddedCallback = AverageMaterials;
    impl->world.setGravity(ToBullet(gravity));
    // Static colliders move only when their transform does, and then their box is updated at once.
    impl->world.setForceUpdateAllAabbs(false);
    impl->dispatcher.setNearCallback(&SteppedWorld::NearUnlessResting);
    impl->queryObject.setCollisionShape(&impl->querySphere);
    impl->previous.reserve(64);
    impl->current.reserve(64);
    impl->entered.reserve(64);
    impl->exited.reserve(64);
    impl->candidates.reserve(256);
    impl->nodeStack.reserve(128);
    impl->overlapScratch.reserve(64);
    engine.onPhysicsStep.AddListener(&lifetime, [this] { Step(engine.clock.fixedDeltaTime); });
}

PhysicsWorld::~PhysicsWorld() {
    // Components normally leave first; any left behind are let go so they never reach a dead world.
    for (Collider* c : impl->colliders) {
        if (c->object) impl->world.removeCollisionObject(c->object.get());
        c->world = nullptr;
    }
    for (PhysicsMaterial* material : impl->materials) material->registered = false;
    for (Rigidbody* b : impl->bodies) {
        if (b->rb) impl->world.removeRigidBody(b->rb.get());
        b->world = nullptr;
    }
}

btDiscreteDynamicsWorld& PhysicsWorld::Bullet() { return impl->world; }

void PhysicsWorld::Add(Collider& c) {
    if (c.world) return;
    c.world = this;
    // A component that leaves and joins again gets a new serial, so pairs from its earlier stay
    // cannot match it and it sorts after those already present.
    c.serial = impl->nextSerial++;
    impl->colliders.push_back(&c);
    Rebuild(*c.gameObject());
}

void PhysicsWorld::Remove(Collider& c) {
    if (c.world != this) return;
    SceneObject& object = *c.gameObject();
    // Teardown comes while the collider is still registered and Build after it has left, so the
    // remaining parts are put together without it. An object being destroyed is not built again.
    Teardown(object);
    ForgetPairs(c);
    c.world = nullptr;
    std::erase(impl->colliders, &c);
    if (!object.IsDestroying()) Build(object);
}

void PhysicsWorld::Add(Rigidbody& b) {
    if (b.world) return;
    b.world = this;
    b.serial = impl->nextSerial++;
    impl->bodies.push_back(&b);
    Rebuild(*b.gameObject());
}

void PhysicsWorld::Remove(Rigidbody& b) {
    if (b.world != this) return;
    SceneObject& object = *b.gameObject();
    Teardown(object);
    b.world = nullptr;
    std::erase(impl->bodies, &b);
    if (!object.IsDestroying()) Build(object);
}

void PhysicsWorld::Add(PhysicsMaterial& material) {
    if (material.registered) return;
    material.registered = true;
    impl->materials.push_back(&material);
    // Recording the values here keeps the next SyncIn from applying them a second time after the
    // rebuild.
    material.appliedFriction = material.friction;
    material.appliedBounciness = material.bounciness;
    Rebuild(*material.gameObject());
}

void PhysicsWorld::Remove(PhysicsMaterial& material) {
    if (!material.registered) return;
    material.registered = false;
    std::erase(impl->materials, &material);
    if (!material.gameObject()->IsDestroying()) Rebuild(*material.gameObject());
}

void PhysicsWorld::Step(float seconds) {
    // Written as a negated comparison so that NaN is turned away along with zero and negative
    // times.
    if (!(seconds > 0)) return;
    SyncIn();
    // With the fixed step equal to the time passed and one substep allowed, Bullet simulates
    // exactly this span and carries no remainder into the next call.
    impl->world.stepSimulation(seconds, 1, seconds);
    SyncOut();
    ReportTriggers();
    // A body that moves keeps the frames coming (and drawn) until it comes to rest.
    const btCollisionObjectArray& objects = impl->world.getCollisionObjectArray();
    for (int i = 0; i < objects.size(); ++i)
        if (!objects[i]->isStaticOrKinematicObject() && objects[i]->isActive()) {
            engine.RequestFrame();
            break;
        }
}

}  // namespace platform
