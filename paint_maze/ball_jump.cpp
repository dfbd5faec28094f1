#include "paint_maze/ball_jump.h"

#include <algorithm>
#include <cmath>

#include "platform/core/engine.h"
#include "platform/tween/animator.h"

using namespace platform;

void BallJump::Update() {
    Animator* anim = animator.Get();
    Transform* t = body.Get();
    if (!anim || !t || !anim->GetBool("isJumping")) return;
    phase = std::fmod(phase + GetEngine().clock.deltaTime / hopSeconds, 1.0f);
    // A parabola in the air; the squash peaks at the moment of landing and eases off either side.
    const float height = 4 * hopHeight * phase * (1 - phase);
    const float nearGround = std::min(phase, 1 - phase);
    const float squash = std::max(0.0f, 1 - nearGround / 0.12f) * 0.28f;
    t->localPosition = Vec3{0, height - squash * 0.5f * 0.5f, 0};
    t->localScale = Vec3{1 + squash * 0.6f, 1 - squash, 1 + squash * 0.6f};
}
