#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"

class btRigidBody;
class btCompoundShape;

namespace platform {

class Collider;
class PhysicsWorld;

// A simulated body made of the non-trigger colliders on its own object. Dynamic bodies write their
// object's transform after every step; kinematic ones follow their transform. Setting the transform of a
// dynamic body moves it there before the next step.
class Rigidbody : public Component {
public:
    Rigidbody();
    ~Rigidbody() override;

    float mass = 1;
    float drag = 0;  // fraction of velocity lost per second, roughly
    float angularDrag = 0.05f;
    bool useGravity = true;
    bool isKinematic = false;
    bool freezeRotation = false;

    Vec3 velocity() const;
    void SetVelocity(Vec3 v);
    Vec3 angularVelocity() const;  // radians per second
    void SetAngularVelocity(Vec3 v);
    void AddForce(Vec3 force);  // continuous force for the next step
    void WakeUp();
    bool IsSleeping() const;
    // The colliders the body is made of, while it is in the world.
    const std::vector<Collider*>& colliders() const { return parts; }
    uint64_t joinOrder() const { return serial; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;

    PhysicsWorld* world = nullptr;
    std::unique_ptr<btRigidBody> rb;
    std::unique_ptr<btCompoundShape> compound;
    std::vector<Collider*> parts;
    // What the Bullet body was built or last set with, to notice changes of the public fields.
    float builtMass = 0, builtDrag = -1, builtAngularDrag = -1;
    bool builtGravity = false, builtKinematic = false, builtFreeze = false;
    Vec3 storedVelocity{}, storedAngular{};
    Vec3 syncedPosition{};
    Quat syncedRotation{};
    uint64_t serial = 0;
};

}  // namespace platform
