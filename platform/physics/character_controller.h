#pragma once

#include <memory>

#include "platform/physics/collider.h"

namespace platform {

// An upright capsule (a sphere when height <= 2 * radius) moved only by Move: it sweeps through the
// world, stops at what it hits and slides along it, climbs ledges up to `stepOffset` and stands on
// surfaces no steeper than `slopeLimit` degrees. Triggers see it like any moving body. Radius scales by
// the larger of the x and z scale, height by the y scale.
class CharacterController : public Collider {
public:
    float radius = 0.5f;
    float height = 1;
    float stepOffset = 0.3f;
    float slopeLimit = 45;
    float skinWidth = 0.01f;  // the gap kept to surfaces

    // Moves by `delta` (world units) with collision and slide.
    void Move(Vec3 delta);
    // Touched walkable ground during the last Move.
    bool isGrounded() const { return grounded; }
    // Sides touched by the last Move.
    bool collidedSides() const { return sides; }
    bool collidedAbove() const { return above; }
    Vec3 velocity() const { return lastVelocity; }

protected:
    std::unique_ptr<btCollisionShape> MakeShape(Vec3 lossyScale) const override;
    Vec3 Dimensions() const override { return {radius, height, 0}; }
    bool IsCharacter() const override { return true; }

private:
    bool grounded = false;
    bool groundedBefore = false;  // step offset applies only from the ground
    bool sides = false;
    bool above = false;
    Vec3 lastVelocity{};
};

}  // namespace platform
