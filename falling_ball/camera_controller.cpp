/*
 * Moves the camera by deltaTime times cameraSpeed, so the pace does not depend on the frame rate;
 * only isGameStarted is checked, so the end of a round does not stop it.
 */
#include "falling_ball/camera_controller.h"

#include "falling_ball/game_manager.h"
#include "platform/core/engine.h"
#include "platform/core/transform.h"

namespace Plummet {

void CameraController::LateUpdate() {
    GameManager* game = GameManager::Instance.Get(GetEngine());
    if (!game || !game->isGameStarted) return;
    platform::Transform* t = transform();
    const float step = GetEngine().clock.deltaTime * cameraSpeed;
    // Along the camera's own axes.
    t->SetPosition(t->GetPosition() + t->GetRotation().Rotate(platform::Vec3{0, -1, 0}) * step);
}

}  // namespace Plummet
