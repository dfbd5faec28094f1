#include "platform/physics/physics_world.h"

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/physics/bullet_convert.h"
#include "platform/physics/character_controller.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_material.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/world_pose.h"

namespace platform {

namespace {

// What a Bullet object's user pointer points at.
enum OwnerKind { ownerCollider = 1, ownerBody = 2 };

// Broadphase groups: static colliders never pair with each other; triggers pair with everything.
constexpr int groupDynamic = btBroadphaseProxy::DefaultFilter;
constexpr int groupStatic = btBroadphaseProxy::StaticFilter;
constexpr int groupKinematic = btBroadphaseProxy::KinematicFilter;
constexpr int groupCharacter = btBroadphaseProxy::CharacterFilter;
constexpr int groupTrigger = btBroadphaseProxy::SensorTrigger;
constexpr int groupAll = btBroadphaseProxy::AllFilter;

// Contacts combine the two surfaces by their average, as PhysicsMaterial promises.
bool AverageMaterials(btManifoldPoint& cp, const btCollisionObjectWrapper* a, int, int,
                      const btCollisionObjectWrapper* b, int, int) {
    const btCollisionObject* oa = a->getCollisionObject();
    const btCollisionObject* ob = b->getCollisionObject();
    cp.m_combinedFriction = (oa->getFriction() + ob->getFriction()) * 0.5f;
    cp.m_combinedRestitution = (oa->getRestitution() + ob->getRestitution()) * 0.5f;
    return true;
}

bool IsTrigger(const btCollisionObject* o) { return !o->hasContactResponse(); }

Collider* ColliderOf(const btCollisionObject* o, int childIndex) {
    if (o->getUserIndex() == ownerCollider) return static_cast<Collider*>(o->getUserPointer());
    if (o->getUserIndex() != ownerBody) return nullptr;
    auto* body = static_cast<Rigidbody*>(o->getUserPointer());
    const auto& parts = body->colliders();
    if (parts.empty()) return nullptr;
    if (childIndex >= 0 && childIndex < static_cast<int>(parts.size())) return parts[static_cast<size_t>(childIndex)];
    return parts.front();
}

SceneObject* OwnerOf(const btCollisionObject* o) {
    if (o->getUserIndex() == ownerCollider) return static_cast<Collider*>(o->getUserPointer())->gameObject();
    if (o->getUserIndex() == ownerBody) return static_cast<Rigidbody*>(o->getUserPointer())->gameObject();
    return nullptr;
}

uint64_t SerialOf(const btCollisionObject* o) {
    if (o->getUserIndex() == ownerCollider) return static_cast<Collider*>(o->getUserPointer())->joinOrder();
    if (o->getUserIndex() == ownerBody) return static_cast<Rigidbody*>(o->getUserPointer())->joinOrder();
    return 0;
}

// Whether a point (in the shape's space) lies strictly inside it.
bool ShapeContains(const btCollisionShape* shape, const btVector3& p) {
    switch (shape->getShapeType()) {
        case SPHERE_SHAPE_PROXYTYPE: {
            auto* s = static_cast<const btSphereShape*>(shape);
            return p.length() < s->getRadius();
        }
        case BOX_SHAPE_PROXYTYPE: {
            btVector3 h = static_cast<const btBoxShape*>(shape)->getHalfExtentsWithMargin();
            return std::fabs(p.x()) < h.x() && std::fabs(p.y()) < h.y() && std::fabs(p.z()) < h.z();
        }
        case CAPSULE_SHAPE_PROXYTYPE: {
            auto* c = static_cast<const btCapsuleShape*>(shape);
            btVector3 q = p;
            q.setY(std::clamp(p.y(), -c->getHalfHeight(), c->getHalfHeight()));
            return (p - q).length() < c->getRadius();
        }
        case COMPOUND_SHAPE_PROXYTYPE: {
            auto* c = static_cast<const btCompoundShape*>(shape);
            for (int i = 0; i < c->getNumChildShapes(); ++i)
                if (ShapeContains(c->getChildShape(i), c->getChildTransform(i).inverse() * p)) return true;
            return false;
        }
        default:
            return false;
    }
}

bool ObjectContains(const btCollisionObject* o, const btVector3& world) {
    return ShapeContains(o->getCollisionShape(), o->getWorldTransform().inverse() * world);
}

// Nearest hit, passing over colliders that contain the ray's origin.
struct RayCallback : btCollisionWorld::ClosestRayResultCallback {
    using ClosestRayResultCallback::ClosestRayResultCallback;
    int childIndex = -1;
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorld) override {
        if (ObjectContains(r.m_collisionObject, m_rayFromWorld)) return m_closestHitFraction;
        childIndex = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        return ClosestRayResultCallback::addSingleResult(r, normalInWorld);
    }
};

// Nearest solid hit of a character's sweep; surfaces it touches while moving away do not stop it.
struct SweepCallback : btCollisionWorld::ClosestConvexResultCallback {
    SweepCallback(const btVector3& from, const btVector3& to, const btCollisionObject* self)
        : ClosestConvexResultCallback(from, to), self(self), direction((to - from).normalized()) {
        m_collisionFilterGroup = groupCharacter;
        m_collisionFilterMask = groupAll ^ groupTrigger ^ groupCharacter;
    }
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (o == self || IsTrigger(o)) return false;
        return ClosestConvexResultCallback::needsCollision(proxy);
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorld) override {
        btVector3 n = normalInWorld ? r.m_hitNormalLocal
                                    : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        if (n.dot(direction) > -1e-4f) return m_closestHitFraction;
        return ClosestConvexResultCallback::addSingleResult(r, normalInWorld);
    }
    const btCollisionObject* self;
    btVector3 direction;
};

// Colliders touched by the query sphere.
struct OverlapCallback : btCollisionWorld::ContactResultCallback {
    const btCollisionObject* query = nullptr;
    std::vector<Collider*>* results = nullptr;
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* a, int, int indexA,
                             const btCollisionObjectWrapper* b, int, int indexB) override {
        if (cp.getDistance() > 0) return 0;
        bool aIsQuery = a->getCollisionObject() == query;
        const btCollisionObjectWrapper* other = aIsQuery ? b : a;
        int index = aIsQuery ? indexB : indexA;
        const btCollisionObject* o = other->getCollisionObject();
        int child = o->getCollisionShape()->isCompound() ? index : -1;
        if (Collider* c = ColliderOf(o, child)) results->push_back(c);
        return 0;
    }
};

// Gathers broadphase leaves whose boxes overlap the query's.
struct LeafCollector : btDbvt::ICollide {
    btAlignedObjectArray<btCollisionObject*>* found = nullptr;
    void Process(const btDbvtNode* leaf) override {
        auto* proxy = static_cast<btBroadphaseProxy*>(leaf->data);
        found->push_back(static_cast<btCollisionObject*>(proxy->m_clientObject));
    }
};

// Bullet's world, except that the list of predictive (swept) contacts keeps its storage between steps:
// Bullet empties it with clear(), which frees it, so every step with a swept contact allocated.
class SteppedWorld : public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

protected:
    void createPredictiveContacts(btScalar timeStep) override {
        for (int i = 0; i < m_predictiveManifolds.size(); ++i) m_dispatcher1->releaseManifold(m_predictiveManifolds[i]);
        m_predictiveManifolds.resize(0);
        if (m_nonStaticRigidBodies.size() > 0)
            createPredictiveContactsInternal(&m_nonStaticRigidBodies[0], m_nonStaticRigidBodies.size(), timeStep);
    }
};

float DampingOf(float drag) { return std::clamp(1.0f - std::exp(-std::max(drag, 0.0f)), 0.0f, 1.0f); }

}  // namespace

struct PhysicsWorld::Impl {
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    SteppedWorld world{&dispatcher, &broadphase, &solver, &config};

    std::vector<Collider*> colliders;  // registered, in joining order
    std::vector<Rigidbody*> bodies;
    std::vector<PhysicsMaterial*> materials;
    uint64_t nextSerial = 1;
    Vec3 builtGravity{0, -9.81f, 0};

    struct Pair {
        uint64_t triggerSerial, otherSerial;
        Collider* trigger;
        SceneObject* other;
        std::weak_ptr<LifeToken> triggerToken, otherToken;
        bool operator<(const Pair& o) const {
            return triggerSerial != o.triggerSerial ? triggerSerial < o.triggerSerial : otherSerial < o.otherSerial;
        }
        bool SameAs(const Pair& o) const { return triggerSerial == o.triggerSerial && otherSerial == o.otherSerial; }
    };
    std::vector<Pair> previous, current, entered, exited;

    btSphereShape querySphere{1};
    btCollisionObject queryObject;
    btAlignedObjectArray<const btDbvtNode*> nodeStack;
    btAlignedObjectArray<btCollisionObject*> candidates;
    std::vector<Collider*> overlapScratch;
};


PhysicsWorld::PhysicsWorld(Engine& e) : engine(e), impl(std::make_unique<Impl>()) {
    gContactAddedCallback = AverageMaterials;
    impl->world.setGravity(ToBullet(gravity));
    // Static colliders move only when their transform does, and then their box is updated at once.
    impl->world.setForceUpdateAllAabbs(false);
    impl->queryObject.setCollisionShape(&impl->querySphere);
    impl->previous.reserve(64);
    impl->current.reserve(64);
    impl->entered.reserve(64);
    impl->exited.reserve(64);
    impl->candidates.reserve(256);
    impl->nodeStack.reserve(128);
    impl->overlapScratch.reserve(64);
    stepListener = engine.onPhysicsStep.AddListener([this] { Step(engine.clock.fixedDeltaTime); });
}

PhysicsWorld::~PhysicsWorld() {
    engine.onPhysicsStep.RemoveListener(stepListener);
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
    c.serial = impl->nextSerial++;
    impl->colliders.push_back(&c);
    Rebuild(*c.gameObject());
}

void PhysicsWorld::Remove(Collider& c) {
    if (c.world != this) return;
    SceneObject& object = *c.gameObject();
    Teardown(object);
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

void PhysicsWorld::Rebuild(SceneObject& object) {
    Teardown(object);
    Build(object);
}

void PhysicsWorld::Teardown(SceneObject& object) {
    for (auto& component : object.Components()) {
        if (auto* b = dynamic_cast<Rigidbody*>(component.get()); b && b->world == this && b->rb) {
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

void PhysicsWorld::Build(SceneObject& object) {
    Rigidbody* body = nullptr;
    bool any = false;
    for (auto& component : object.Components()) {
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
        o->setUserIndex(ownerCollider);
        o->setFriction(friction);
        o->setRestitution(restitution);
        int group, mask;
        if (c->IsCharacter()) {
            o->setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
            o->forceActivationState(DISABLE_DEACTIVATION);
            group = groupCharacter;
            mask = groupAll ^ groupStatic ^ groupCharacter;
        } else if (c->isTrigger) {
            o->setCollisionFlags(btCollisionObject::CF_NO_CONTACT_RESPONSE | btCollisionObject::CF_STATIC_OBJECT);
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
    if (b.parts.size() == 1 && b.parts[0]->center == Vec3{}) {
        shape = b.parts[0]->shape.get();
    } else {
        b.compound = std::make_unique<btCompoundShape>(true, static_cast<int>(b.parts.size()));
        for (Collider* part : b.parts)
            b.compound->addChildShape(btTransform(btQuaternion::getIdentity(), ToBullet(part->center.Scaled(pose.scale))),
                                      part->shape.get());
        shape = b.compound.get();
    }
    float mass = b.mass;
    if (!(mass > 0)) {
        Log::Write("Rigidbody on '" + object.name + "': mass must be above 0, using 1");
        mass = 1;
        b.mass = 1;
    }
    btVector3 inertia(0, 0, 0);
    if (!b.isKinematic) {
        if (b.parts.empty()) inertia = btVector3(1, 1, 1) * (0.1f * mass);
        else shape->calculateLocalInertia(mass, inertia);
    }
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
    return c.builtScale != scale || c.builtDimensions != c.Dimensions() || c.builtTrigger != c.isTrigger ||
           (c.body && c.builtCenter != c.center);
}

void PhysicsWorld::SyncIn() {
    Impl& m = *impl;
    if (gravity != m.builtGravity) {
        m.builtGravity = gravity;
        m.world.setGravity(ToBullet(gravity));
    }
    for (PhysicsMaterial* material : m.materials) {
        if (material->friction == material->appliedFriction && material->bounciness == material->appliedBounciness)
            continue;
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
            rb.setDamping(DampingOf(b.drag), DampingOf(b.angularDrag));
            b.builtDrag = b.drag;
            b.builtAngularDrag = b.angularDrag;
        }
        if (b.useGravity != b.builtGravity) {
            b.builtGravity = b.useGravity;
            rb.setFlags(b.useGravity ? rb.getFlags() & ~BT_DISABLE_WORLD_GRAVITY : rb.getFlags() | BT_DISABLE_WORLD_GRAVITY);
            rb.setGravity(b.useGravity ? ToBullet(gravity) : btVector3(0, 0, 0));
            rb.activate();
        }
        if (b.freezeRotation != b.builtFreeze) {
            b.builtFreeze = b.freezeRotation;
            rb.setAngularFactor(b.freezeRotation ? 0.0f : 1.0f);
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

void PhysicsWorld::Step(float seconds) {
    if (!(seconds > 0)) return;
    SyncIn();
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

void PhysicsWorld::ReportTriggers() {
    Impl& m = *impl;
    m.current.clear();
    int count = m.dispatcher.getNumManifolds();
    for (int i = 0; i < count; ++i) {
        btPersistentManifold* manifold = m.dispatcher.getManifoldByIndexInternal(i);
        const btCollisionObject* a = manifold->getBody0();
        const btCollisionObject* b = manifold->getBody1();
        bool ta = IsTrigger(a), tb = IsTrigger(b);
        if (!ta && !tb) continue;
        bool touching = false;
        for (int j = 0; j < manifold->getNumContacts() && !touching; ++j)
            touching = manifold->getContactPoint(j).getDistance() <= 0;
        if (!touching) continue;
        SceneObject* oa = OwnerOf(a);
        SceneObject* ob = OwnerOf(b);
        if (!oa || !ob || oa == ob) continue;
        auto add = [&](const btCollisionObject* trigger, SceneObject* triggerObject, const btCollisionObject* other,
                       SceneObject* otherObject) {
            auto* tc = static_cast<Collider*>(trigger->getUserPointer());
            m.current.push_back({tc->serial, SerialOf(other), tc, otherObject, triggerObject->Token(), otherObject->Token()});
        };
        // Two triggers make one pair, the one that joined first taking the trigger's side.
        if (ta && tb) {
            if (SerialOf(a) < SerialOf(b)) add(a, oa, b, ob);
            else add(b, ob, a, oa);
        } else if (ta) {
            add(a, oa, b, ob);
        } else {
            add(b, ob, a, oa);
        }
    }
    std::sort(m.current.begin(), m.current.end());
    m.current.erase(std::unique(m.current.begin(), m.current.end(),
                                [](const Impl::Pair& x, const Impl::Pair& y) { return x.SameAs(y); }),
                    m.current.end());

    m.entered.clear();
    m.exited.clear();
    std::set_difference(m.current.begin(), m.current.end(), m.previous.begin(), m.previous.end(),
                        std::back_inserter(m.entered));
    std::set_difference(m.previous.begin(), m.previous.end(), m.current.begin(), m.current.end(),
                        std::back_inserter(m.exited));
    m.previous.swap(m.current);

    // Each report re-checks both sides: an earlier handler may have destroyed either, or disabled it.
    auto live = [this](const Impl::Pair& p) {
        if (p.triggerToken.expired() || p.otherToken.expired()) return false;
        if (p.trigger->world != this) return false;
        return !engine.IsDestroyDue(p.trigger->gameObject()) && !engine.IsDestroyDue(p.other);
    };
    for (const Impl::Pair& p : m.exited) {
        if (!live(p)) continue;
        engine.CallTriggerExit(p.trigger->gameObject(), p.other);
        if (live(p)) engine.CallTriggerExit(p.other, p.trigger->gameObject());
    }
    for (const Impl::Pair& p : m.entered) {
        if (!live(p)) continue;
        engine.CallTriggerEnter(p.trigger->gameObject(), p.other);
        if (live(p)) engine.CallTriggerEnter(p.other, p.trigger->gameObject());
    }
}

bool PhysicsWorld::Raycast(Vec3 origin, Vec3 direction, RaycastHit& hit, float maxDistance) {
    Vec3 dir = direction.Normalized();
    if (dir == Vec3{} || !(maxDistance > 0) || !std::isfinite(origin.Dot(origin))) return false;
    maxDistance = std::min(maxDistance, 1e6f);
    SyncIn();
    btVector3 from = ToBullet(origin), to = ToBullet(origin + dir * maxDistance);
    RayCallback callback(from, to);
    impl->world.rayTest(from, to, callback);
    if (!callback.hasHit()) return false;
    Collider* c = ColliderOf(callback.m_collisionObject, callback.childIndex);
    if (!c) return false;
    hit.point = FromBullet(callback.m_hitPointWorld);
    hit.normal = FromBullet(callback.m_hitNormalWorld).Normalized();
    hit.distance = callback.m_closestHitFraction * maxDistance;
    hit.collider = c;
    return true;
}

int PhysicsWorld::OverlapSphere(Vec3 centre, float radius, std::vector<Collider*>& results) {
    results.clear();
    if (!(radius >= 0) || !std::isfinite(centre.Dot(centre))) return 0;
    SyncIn();
    Impl& m = *impl;
    m.querySphere.setUnscaledRadius(std::max(radius, 1e-6f));
    m.queryObject.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBullet(centre)));
    btVector3 lo, hi;
    m.querySphere.getAabb(m.queryObject.getWorldTransform(), lo, hi);
    btDbvtVolume volume = btDbvtVolume::FromMM(lo, hi);
    m.candidates.resize(0);
    LeafCollector collector;
    collector.found = &m.candidates;
    for (btDbvt& set : m.broadphase.m_sets)
        if (set.m_root) set.collideTVNoStackAlloc(set.m_root, volume, m.nodeStack, collector);
    OverlapCallback callback;
    callback.query = &m.queryObject;
    callback.results = &results;
    for (int i = 0; i < m.candidates.size(); ++i) m.world.contactPairTest(&m.queryObject, m.candidates[i], callback);
    std::sort(results.begin(), results.end(), [](Collider* a, Collider* b) { return a->serial < b->serial; });
    results.erase(std::unique(results.begin(), results.end()), results.end());
    return static_cast<int>(results.size());
}

float PhysicsWorld::SweepCharacter(CharacterController& controller, Vec3 from, Vec3 motion, Vec3& normal) {
    if (!controller.object || !controller.shape || motion.Length() < 1e-7f) return 1;
    auto* shape = static_cast<btConvexShape*>(controller.shape.get());
    btTransform a(btQuaternion::getIdentity(), ToBullet(from));
    btTransform b(btQuaternion::getIdentity(), ToBullet(from + motion));
    SweepCallback callback(a.getOrigin(), b.getOrigin(), controller.object.get());
    impl->world.convexSweepTest(shape, a, b, callback, 0);
    if (!callback.hasHit()) return 1;
    normal = FromBullet(callback.m_hitNormalWorld).Normalized();
    return callback.m_closestHitFraction;
}

void PhysicsWorld::PlaceCharacter(CharacterController& controller, Vec3 centre) {
    if (!controller.object) return;
    controller.syncedPosition = centre;
    controller.syncedRotation = Quat{};
    controller.object->setWorldTransform(
        btTransform(ToBullet(controller.syncedRotation), ToBullet(centre)));
    impl->world.updateSingleAabb(controller.object.get());
}

}  // namespace platform
