#pragma once

// What the parts of PhysicsWorld share: the Bullet world and the bookkeeping behind it. Only the
// physics folder's own sources include this.

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "platform/core/component.h"
#include "platform/physics/physics_world.h"

namespace platform {

// What a Bullet object's user pointer points at.
enum OwnerKind { ownerCollider = 1, ownerBody = 2 };

// Broadphase groups: static colliders never pair with each other; triggers pair with everything.
inline constexpr int groupDynamic = btBroadphaseProxy::DefaultFilter;
inline constexpr int groupStatic = btBroadphaseProxy::StaticFilter;
inline constexpr int groupKinematic = btBroadphaseProxy::KinematicFilter;
inline constexpr int groupCharacter = btBroadphaseProxy::CharacterFilter;
inline constexpr int groupTrigger = btBroadphaseProxy::SensorTrigger;
inline constexpr int groupAll = btBroadphaseProxy::AllFilter;

inline bool IsTrigger(const btCollisionObject* o) { return !o->hasContactResponse(); }

// Bullet's world, except that the list of predictive (swept) contacts keeps its storage between steps:
// Bullet empties it with clear(), which frees it, so every step with a swept contact allocated.
class SteppedWorld : public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

    // Whether the object has neither body nor motion since the last collision pass: a pair of two
    // such (a trigger and a wall, say) touches as it touched then.
    static bool Resting(const btCollisionObject* o) {
        return o->isStaticObject() && o->getUserIndex2() == o->getUpdateRevisionInternal();
    }

    // The narrow phase of a pair, skipped where both sides rest and the pair was worked out before:
    // its contacts are still those of the last pass. A maze's tile triggers touch their neighbours,
    // its walls and its floor, hundreds of such pairs at every step.
    static void NearUnlessResting(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info) {
        if (pair.m_algorithm && Resting(static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject)) &&
            Resting(static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject)))
            return;
        btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
    }

    // Marks every object as seen by this pass: Bullet counts up an object's revision whenever its
    // transform, shape or surface is set.
    void performDiscreteCollisionDetection() override {
        btDiscreteDynamicsWorld::performDiscreteCollisionDetection();
        for (int i = 0; i < m_collisionObjects.size(); ++i)
            m_collisionObjects[i]->setUserIndex2(m_collisionObjects[i]->getUpdateRevisionInternal());
    }

protected:
    void createPredictiveContacts(btScalar timeStep) override {
        for (int i = 0; i < m_predictiveManifolds.size(); ++i) m_dispatcher1->releaseManifold(m_predictiveManifolds[i]);
        m_predictiveManifolds.resize(0);
        if (m_nonStaticRigidBodies.size() > 0)
            createPredictiveContactsInternal(&m_nonStaticRigidBodies[0], m_nonStaticRigidBodies.size(), timeStep);
    }
};

inline float DampingOf(float drag) { return std::clamp(1.0f - std::exp(-std::max(drag, 0.0f)), 0.0f, 1.0f); }

// Bullet's default pools hold 4096 contact manifolds and as many pair algorithms: megabytes allocated
// and written through whenever a world is made, which is every scene with physics. A scene here keeps
// far fewer pairs in touch; any beyond a pool are taken from the heap one at a time.
inline btDefaultCollisionConstructionInfo PoolSizes() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 512;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 512;
    return info;
}

struct PhysicsWorld::Impl {
    btDefaultCollisionConfiguration config{PoolSizes()};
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

}  // namespace platform
