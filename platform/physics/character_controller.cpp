#include "platform/physics/character_controller.h"

#include <algorithm>
#include <cmath>

#include "platform/core/engine.h"
#include "platform/physics/bullet_convert.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/world_pose.h"

namespace platform {

namespace {
constexpr int slideIterations = 4;
constexpr float tiny = 1e-6f;
}  // namespace

std::unique_ptr<btCollisionShape> CharacterController::MakeShape(Vec3 lossyScale) const {
    float r = std::max(std::fabs(radius) * std::max(lossyScale.x, lossyScale.z), 1e-4f);
    float h = std::fabs(height) * lossyScale.y;
    if (h <= 2 * r) return std::make_unique<btSphereShape>(r);
    return std::make_unique<btCapsuleShape>(r, h - 2 * r);
}

void CharacterController::Move(Vec3 delta) {
    grounded = sides = above = false;
    PhysicsWorld* world = World();
    if (!world || !std::isfinite(delta.Dot(delta))) return;
    world->SyncTransforms();
    const bool wasGrounded = groundedBefore;
    const float walkable = std::cos(std::clamp(slopeLimit, 0.0f, 90.0f) * 3.14159265f / 180.0f);
    const float skin = std::max(skinWidth, 0.0f);
    Vec3 start = WorldCenter();
    Vec3 pos = start;

    // Sweeps along `motion`, stopping at what it hits and sliding the rest along the surface.
    // Returns whether anything was hit.
    auto slide = [&](Vec3 motion) {
        bool hitAny = false;
        for (int i = 0; i < slideIterations && motion.Length() > tiny; ++i) {
            Vec3 normal;
            float fraction = world->SweepCharacter(*this, pos, motion, normal);
            if (fraction >= 1) {
                pos += motion;
                break;
            }
            hitAny = true;
            // Stop at the contact, then stand off by the skin along the surface's normal.
            pos += motion * fraction + normal * skin;
            if (normal.y >= walkable) grounded = true;
            else if (normal.y <= -walkable) above = true;
            else sides = true;
            Vec3 rest = motion * (1 - fraction);
            motion = rest - normal * rest.Dot(normal);
        }
        return hitAny;
    };

    auto attempt = [&](float stepUp) {
        pos = start;
        grounded = sides = above = false;
        Vec3 horizontal{delta.x, 0, delta.z};
        float lift = 0;
        if (stepUp > 0) {
            // Rise by the step offset first, so a ledge lower than it is climbed; come back down afterwards.
            Vec3 normal;
            float fraction = world->SweepCharacter(*this, pos, {0, stepUp, 0}, normal);
            lift = std::max(0.0f, stepUp * fraction - (fraction < 1 ? skin : 0));
            pos.y += lift;
        }
        slide(horizontal);
        float vertical = delta.y - lift;
        if (vertical > 0) {
            slide({0, vertical, 0});
        } else {
            // Reach a little further down so a body resting on the ground stays grounded.
            float probe = 2 * skin;
            Vec3 before = pos;
            if (!slide({0, vertical - probe, 0})) pos.y = before.y + vertical;
        }
    };

    bool stepping = wasGrounded && stepOffset > 0 && Vec3(delta.x, 0, delta.z).Length() > tiny;
    attempt(stepping ? stepOffset : 0);
    // A step that does not end on walkable ground was a ledge too high: move as if there were no step.
    if (stepping && !grounded) attempt(0);

    Vec3 moved = pos - start;
    transform()->SetPosition(transform()->GetPosition() + moved);
    world->PlaceCharacter(*this, WorldCenter());
    const Clock& clock = GetEngine().clock;
    float dt = clock.inFixedStep ? clock.fixedDeltaTime : clock.deltaTime;
    lastVelocity = dt > 0 ? moved * (1 / dt) : Vec3{};
    groundedBefore = grounded;
}

}  // namespace platform
