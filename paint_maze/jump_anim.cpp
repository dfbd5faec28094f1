/*
 * Registers the component and caches its animator at start, so the game manager can trigger the
 * jump through the shared instance.
 */
#include "paint_maze/jump_anim.h"

#include "platform/core/scene_object.h"
#include "platform/core/animator.h"

using namespace platform;

void JumpAnim::Start() {
    instance.RegisterIfNoneLive(this);
    anim = GetComponent<Animator>();
}

void JumpAnim::Jump() {
    if (Animator* animator = anim.Get()) animator->SetBool("isJumping", true);
}
