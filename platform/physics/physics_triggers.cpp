// Trigger reports: which trigger pairs began and ended in a step, told to both objects' components.
#include <iterator>

#include "platform/core/engine.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world_parts.h"
#include "platform/physics/rigidbody.h"

namespace platform {

namespace {

// Turns Bullet's contact manifolds into trigger enter and exit calls after a step. Touching pairs
// are gathered under two serial numbers, sorted, stripped of duplicates and compared with the list
// the previous step left: pairs found only in the new list have entered, pairs found only in the
// old one have exited. That old list is the state that lasts between steps, and ForgetPairs cuts a
// departing collider out of it so that no exit follows. Serials identify pairs in comparisons,
// while life tokens guard the stored pointers once handlers start running.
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

}  // namespace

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
        // Bullet keeps contact points for shapes that are merely close, with a positive distance,
        // so a manifold alone does not prove a touch.
        for (int j = 0; j < manifold->getNumContacts() && !touching; ++j)
            touching = manifold->getContactPoint(j).getDistance() <= 0;
        if (!touching) continue;
        SceneObject* oa = OwnerOf(a);
        SceneObject* ob = OwnerOf(b);
        if (!oa || !ob || oa == ob) continue;
        // The trigger side is kept by its collider, so it is guarded by the collider's own token.
        auto add = [&](const btCollisionObject* trigger, SceneObject*, const btCollisionObject* other,
                       SceneObject* otherObject) {
            auto* tc = static_cast<Collider*>(trigger->getUserPointer());
            m.current.push_back({tc->serial, SerialOf(other), tc, otherObject, tc->Token(), otherObject->Token()});
        };
        // Two triggers make one pair, the one that joined first taking the trigger's side.
        if (ta && tb) {
            // The fixed choice of side keeps the key stable: triggers 3 and 7 are stored as (3, 7)
            // whichever way round Bullet lists them, so a swap cannot look like an exit and a new
            // entry.
            if (SerialOf(a) < SerialOf(b)) add(a, oa, b, ob);
            else add(b, ob, a, oa);
        } else if (ta) {
            add(a, oa, b, ob);
        } else {
            add(b, ob, a, oa);
        }
    }
    // The set differences need sorted lists and std::unique drops only adjacent equals, so this
    // comes first; it also sets the order of the reports.
    std::sort(m.current.begin(), m.current.end());
    m.current.erase(std::unique(m.current.begin(), m.current.end(),
                                [](const Impl::Pair& x, const Impl::Pair& y) { return x.SameAs(y); }),
                    m.current.end());

    m.entered.clear();
    m.exited.clear();
    // With (1,4) and (2,4) before and (2,4) and (3,4) now, (3,4) has entered and (1,4) has exited.
    std::set_difference(m.current.begin(), m.current.end(), m.previous.begin(), m.previous.end(),
                        std::back_inserter(m.entered));
    std::set_difference(m.previous.begin(), m.previous.end(), m.current.begin(), m.current.end(),
                        std::back_inserter(m.exited));
    // The swap comes before any handler runs, so a collider removed by a handler is cut from the
    // very list the next step compares against.
    m.previous.swap(m.current);

    // Each report re-checks both sides: an earlier handler may have destroyed either, or disabled it.
    auto live = [this](const Impl::Pair& p) {
        // The tokens are tested first because the lines below follow the raw pointers.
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

void PhysicsWorld::ForgetPairs(const Collider& collider) {
    std::erase_if(impl->previous, [&collider](const Impl::Pair& p) {
        return p.trigger == &collider || p.otherSerial == collider.serial;
    });
}

}  // namespace platform
