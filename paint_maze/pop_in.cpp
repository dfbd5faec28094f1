/*
 * Each enable sets the scale back to fromScale and tweens it to full size, overshooting a little
 * before it settles.
 */
#include "paint_maze/pop_in.h"

#include "platform/core/transform.h"
#include "platform/core/tween.h"

using namespace platform;

void PopIn::OnEnable() {
    transform()->localScale = Vec3{fromScale, fromScale, 1};
    ScaleTo(transform(), Vec3{1, 1, 1}, seconds).SetEase(Ease::OutBack);
}
