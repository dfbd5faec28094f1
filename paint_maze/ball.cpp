/*
 * Rolls a ball in straight runs and colours the tiles beneath it. Each physics step drives the
 * velocity, paints, tests for arrival and, once at rest, takes a swipe or a stored key press. Both
 * inputs end in SetDestination, which casts a ray for the stopping point and sets isTravelling.
 * While that flag is set, no new direction is read.
 */
#include "paint_maze/ball.h"

#include <cmath>

#include "paint_maze/dustparticle_system.h"
#include "paint_maze/ground_piece.h"
#include "paint_maze/swipe.h"
#include "platform/core/engine.h"
#include "platform/core/engine.h"
#include "platform/core/input.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/material.h"

using namespace platform;

namespace {

float LengthSquared(Vec2 v) { return v.x * v.x + v.y * v.y; }

bool IsZero(Vec3 v) { return v.x == 0 && v.y == 0 && v.z == 0; }

float Distance(Vec3 a, Vec3 b) {
    Vec3 d = a - b;
    return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
}

// A roll of the maze's grid as a direction in the world (y up; forward is away from the player).
Vec3 RollVector(PM::Cell roll) { return Vec3{static_cast<float>(roll.x), 0, static_cast<float>(roll.z)}; }

// The keys that roll the ball on a desktop, in their screen directions.
std::optional<Vec3> DirectionKeyDown(const Input& input) {
    if (input.GetKeyDown(KeyCode::Up) || input.GetKeyDown(KeyCode::W)) return RollVector(PM::kForward);
    if (input.GetKeyDown(KeyCode::Down) || input.GetKeyDown(KeyCode::S)) return RollVector(PM::kBack);
    if (input.GetKeyDown(KeyCode::Left) || input.GetKeyDown(KeyCode::A)) return RollVector(PM::kLeft);
    if (input.GetKeyDown(KeyCode::Right) || input.GetKeyDown(KeyCode::D)) return RollVector(PM::kRight);
    return std::nullopt;
}

}  // namespace

void Ball::Start() {
    instance.RegisterIfNoneLive(this);
    rb = GetComponent<Rigidbody>();
    // The hue is free while saturation and value are fixed at 1. BuildBall hands the same material
    // to BallShade as its paint, so the colour has to be written before that component starts.
    selectedColor = GetEngine().random.ColorHSV(0, 1, 1, 1, 1, 1);
    if (mat) mat->color = selectedColor;
}

void Ball::FixedUpdate() {
    // Written again on each step of a roll, so a new speed acts at once: GameManager sets it to 0
    // when the level is complete.
    if (isTravelling)
        if (Rigidbody* body = rb.Get()) body->SetVelocity(travelDirection * speed);

    Paint();

    // Zero stands for no target. The target lies on the wall's surface, and with the radius of 0.5
    // from BuildBall a centre resting there is 0.5 away, inside the limit of 1.
    if (!IsZero(nextCollPos) && Distance(transform()->GetPosition(), nextCollPos) < 1) {
        isTravelling = false;
        travelDirection = Vec3::Zero();
        nextCollPos = Vec3::Zero();
    }
    if (isTravelling) return;

    ReadSwipe();
    // A swipe accepted just above wins: the key is then dropped, not saved for the end of the
    // roll.
    if (pendingKeyRoll) {
        if (isGameStarted && !isTravelling) SetDestination(*pendingKeyRoll);
        pendingKeyRoll.reset();
    }
    if (GetEngine().input.GetMouseButtonUp(0)) {
        swipePosLastframe = Vec2{};
        currentSwipe = Vec2{};
    }
}

// Keys are read once a frame (a frame may hold no physics step) and used by the next step.
void Ball::Update() {
    // A press during a roll is ignored, and of several presses between two steps the latest
    // counts.
    if (isTravelling || !isGameStarted) return;
    if (auto direction = DirectionKeyDown(GetEngine().input)) pendingKeyRoll = direction;
}

void Ball::Paint() {
    // The probe sits at the ball's lowest point and is small, so it meets the tile underfoot. It
    // also runs at rest, which paints the starting tile.
    const Vec3 below = transform()->GetPosition() - Vec3{0, 0.5f, 0};
    for (Collider* collider : Physics::OverlapSphere(GetEngine(), below, 0.05f)) {
        auto* piece = collider->gameObject()->GetComponent<GroundPiece>();
        if (!piece) continue;
        auto* dust = piece->gameObject()->GetComponentInChildren<DustparticleSystem>();
        if (!piece->isColored) {
            piece->Colored(selectedColor);
            if (dust) dust->PlayDust();
        }
        // A tile painted just above asks twice while the ball rolls; PlayDust ignores a request
        // when the effect is already playing.
        if (isTravelling && dust) dust->PlayDust();
    }
}

void Ball::ReadSwipe() {
    const Input& input = GetEngine().input;
    if (!input.GetMouseButton(0) || !isGameStarted) return;
    const Vec3 pointer = input.mousePosition();
    swipePosCurrentframe = Vec2{pointer.x, pointer.y};
    // With no reference yet, this step only records where the pointer is.
    if (swipePosLastframe != Vec2{}) {
        currentSwipe = swipePosCurrentframe - swipePosLastframe;
        // The threshold is compared with the squared length: at 500 a drag of (20, 10) gives 400 +
        // 100 and counts, while (20, 5) gives 425 and waits. The square root is about 22.4.
        const float lengthSquared = LengthSquared(currentSwipe);
        // A slow drag adds up from the same reference until it is long enough.
        if (lengthSquared < static_cast<float>(minSwipeRecognition)) return;
        currentSwipe = currentSwipe * (1.0f / std::sqrt(lengthSquared));
        if (auto roll = PM::SwipeRollDirection(currentSwipe.x, currentSwipe.y)) SetDestination(RollVector(*roll));
    }
    swipePosLastframe = swipePosCurrentframe;
}

void Ball::SetDestination(Vec3 direction) {
    travelDirection = direction;
    RaycastHit hit;
    // The ray leaves from the ball's centre and reaches 100 units; FixedUpdate measures arrival
    // against its hit point.
    if (Physics::Raycast(GetEngine(), transform()->GetPosition(), direction, hit, 100)) nextCollPos = hit.point;
    isTravelling = true;
}
