/*
 * Covers deltaTime times speed of the remaining way, clamped to 1 so a long frame can't overshoot.
 */
#include "paint_maze/camera_controller.h"

#include <algorithm>

#include "platform/core/engine.h"

using namespace platform;

void CameraController::Update() {
    const float t = std::clamp(GetEngine().clock.deltaTime * speed, 0.0f, 1.0f);
    transform()->SetPosition(Lerp(transform()->GetPosition(), position, t));
}
