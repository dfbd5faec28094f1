// Ray, sphere-overlap and character-sweep queries of the world.
#include "platform/physics/bullet_convert.h"
#include "platform/physics/character_controller.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world_parts.h"
#include "platform/physics/rigidbody.h"

namespace platform {

namespace {

// Finds the collider behind a Bullet object by its user index. For a body, childIndex picks the
// part; without a valid one the first part answers, which suits a body that uses its single shape
// directly. Returns null for an untagged object or a body with no parts.
Collider* ColliderOf(const btCollisionObject* o, int childIndex) {
    if (o->getUserIndex() == ownerCollider) return static_cast<Collider*>(o->getUserPointer());
    if (o->getUserIndex() != ownerBody) return nullptr;
    auto* body = static_cast<Rigidbody*>(o->getUserPointer());
    const auto& parts = body->colliders();
    if (parts.empty()) return nullptr;
    if (childIndex >= 0 && childIndex < static_cast<int>(parts.size())) return parts[static_cast<size_t>(childIndex)];
    return parts.front();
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
            // The nearest point of the capsule's axis: with radius 0.5 and half height 0.5, the
            // point (0, 0.8, 0) gives y = 0.5, a distance of 0.3, so it is inside.
            q.setY(std::clamp(p.y(), -c->getHalfHeight(), c->getHalfHeight()));
            return (p - q).length() < c->getRadius();
        }
        case COMPOUND_SHAPE_PROXYTYPE: {
            auto* c = static_cast<const btCompoundShape*>(shape);
            // One child that contains the point is enough, so a ray starting inside one part
            // passes over the whole body.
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
        // Returning without recording the hit leaves the nearest fraction as it was, so colliders
        // further on still count.
        if (ObjectContains(r.m_collisionObject, m_rayFromWorld)) return m_closestHitFraction;
        // For a compound, Bullet reports the child's index as the triangle index; a plain convex
        // shape comes with no shape info.
        childIndex = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        return ClosestRayResultCallback::addSingleResult(r, normalInWorld);
    }
};

// Nearest solid hit of a character's sweep; surfaces it touches while moving away do not stop it.
struct SweepCallback : btCollisionWorld::ClosestConvexResultCallback {
    // The motion must not be zero, or the direction cannot be normalized; SweepCharacter returns
    // earlier for motion under 1e-7.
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
        // Only a surface that faces the motion stops it. Moving along (1, 0, 0), a floor normal
        // (0, 1, 0) gives 0 and is passed over, while a wall normal (-1, 0, 0) gives -1 and
        // counts. Without this, the slide in Move could be held by the surface it has just met.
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
        // Bullet can also report points that are close but still apart; touching at distance 0
        // counts.
        if (cp.getDistance() > 0) return 0;
        // The query sphere may be either side of the pair, so its side is looked up for each
        // contact.
        bool aIsQuery = a->getCollisionObject() == query;
        const btCollisionObjectWrapper* other = aIsQuery ? b : a;
        int index = aIsQuery ? indexB : indexA;
        const btCollisionObject* o = other->getCollisionObject();
        int child = o->getCollisionShape()->isCompound() ? index : -1;
        // A pair with several contact points adds the same collider more than once; OverlapSphere
        // removes the repeats.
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

}  // namespace

// Returns false and leaves hit untouched on a miss, a zero direction, a maxDistance that is not
// above 0 or an origin that is not finite.
bool PhysicsWorld::Raycast(Vec3 origin, Vec3 direction, RaycastHit& hit, float maxDistance) {
    Vec3 dir = direction.Normalized();
    if (dir == Vec3{} || !(maxDistance > 0) || !std::isfinite(origin.Dot(origin))) return false;
    // An infinite maxDistance would give an end point that is not finite, so the ray is at most
    // 1e6 units long.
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
    // The fraction is of the capped length: 0.3 of 10 units is 3.
    hit.distance = callback.m_closestHitFraction * maxDistance;
    hit.collider = c;
    return true;
}

// Gathers candidates by bounding box from the broadphase trees, then tests each against the sphere
// itself. results is cleared first, so a negative or NaN radius gives an empty list and 0; a zero
// radius acts as a sphere of 1e-6.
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
    // Sorting by serial also puts repeats side by side, as unique needs: serials 3, 1, 3 become 1,
    // 3, 3 and then 1, 3.
    std::sort(results.begin(), results.end(), [](Collider* a, Collider* b) { return a->serial < b->serial; });
    results.erase(std::unique(results.begin(), results.end()), results.end());
    return static_cast<int>(results.size());
}

// Returns the part of motion the character can travel before a solid surface, or 1 when nothing
// stops it: an obstacle 0.5 into a motion of 2 gives 0.25. normal is written only on a hit, so
// callers must check the result before using it.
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

// Puts the Bullet object at the centre Move has reached and records that pose as synced; rotation
// stays identity, since a character is upright.
void PhysicsWorld::PlaceCharacter(CharacterController& controller, Vec3 centre) {
    if (!controller.object) return;
    controller.syncedPosition = centre;
    controller.syncedRotation = Quat{};
    controller.object->setWorldTransform(
        btTransform(ToBullet(controller.syncedRotation), ToBullet(centre)));
    // Queries look objects up by their broadphase box, so without this they would search for the
    // character at its old place.
    impl->world.updateSingleAabb(controller.object.get());
}

}  // namespace platform
