#pragma once

#include "platform/core/component.h"
#include "platform/core/math.h"

// Glides the camera toward its place, the same fraction of the remaining way every frame.
class CameraController : public platform::Component {
public:
    platform::Vec3 position;
    float speed = 5;

protected:
    void Update() override;
};
