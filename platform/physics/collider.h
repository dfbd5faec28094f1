#pragma once

#include <cstdint>
#include <memory>

#include "platform/core/component.h"
#include "platform/core/math.h"

class btCollisionShape;
class btCollisionObject;

namespace platform {

class PhysicsWorld;
class Rigidbody;

// A shape in the physics world, placed by its object's transform (`center` in the object's local space,
// sizes scaled by its lossy scale). Part of the object's Rigidbody when it has one, otherwise static.
// A trigger reports what enters and leaves it instead of blocking. In the world while enabled and active.
class Collider : public Component {
public:
    Collider();
    ~Collider() override;

    bool isTrigger = false;
    Vec3 center{};

    // The enabled body this collider is a part of, or null when it stands alone.
    Rigidbody* attachedRigidbody() const { return body; }
    // World position of `center`.
    Vec3 WorldCenter() const;
    // Rises each time a collider joins the world: the order of query results and trigger reports.
    uint64_t joinOrder() const { return serial; }

protected:
    void OnEnable() override;
    void OnDisable() override;

    // The Bullet shape for the current size at this lossy scale; `dimensions` identifies the size so a
    // change is noticed before the next step.
    virtual std::unique_ptr<btCollisionShape> MakeShape(Vec3 lossyScale) const = 0;
    virtual Vec3 Dimensions() const = 0;
    // A character body keeps its own object and never joins a Rigidbody.
    virtual bool IsCharacter() const { return false; }
    // The world it is registered in, while it is.
    PhysicsWorld* World() const { return world; }

private:
    friend class PhysicsWorld;

    PhysicsWorld* world = nullptr;  // set while registered
    Rigidbody* body = nullptr;
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btCollisionObject> object;  // when not part of a body
    Vec3 builtScale{};
    Vec3 builtDimensions{};
    Vec3 builtCenter{};
    bool builtTrigger = false;
    Vec3 syncedPosition{};
    Quat syncedRotation{};
    uint64_t serial = 0;  // order of joining the world: the order of query results
    int childIndex = -1;  // index in the body's compound shape
};

class BoxCollider : public Collider {
public:
    Vec3 size{1, 1, 1};

protected:
    std::unique_ptr<btCollisionShape> MakeShape(Vec3 lossyScale) const override;
    Vec3 Dimensions() const override { return size; }
};

// The radius scales by the largest axis of the lossy scale.
class SphereCollider : public Collider {
public:
    float radius = 0.5f;

protected:
    std::unique_ptr<btCollisionShape> MakeShape(Vec3 lossyScale) const override;
    Vec3 Dimensions() const override { return {radius, 0, 0}; }
};

}  // namespace platform
