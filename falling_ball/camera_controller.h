#pragma once

#include "platform/core/component.h"

namespace Plummet {

// Scrolls the camera down at a steady speed once play has started, after every other update of the
// frame; it keeps going behind the game-over panel.
class CameraController : public platform::Component {
public:
    float cameraSpeed = 3;

protected:
    void LateUpdate() override;
};

}  // namespace Plummet
