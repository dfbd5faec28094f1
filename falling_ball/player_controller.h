#pragma once

#include "platform/core/component.h"
#include "platform/core/engine.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "platform/physics/character_controller.h"

namespace Plummet {

// The falling ball: steered left and right, pulled down by gravity, moved with collision by its
// character body; a hazard costs a life, a pick-up gives one.
class PlayerController : public platform::Component {
public:
    using Requires = std::tuple<platform::CharacterController>;

    platform::Handle<platform::CharacterController> controller;
    platform::Vec3 moveDirection{};
    float inputDirection = 0;
    float verticalVelocity = 0;
    bool gameEnd = false;
    platform::Prefab lifeEffect;

    static constexpr float pointerSpeed = 3.5f;

protected:
    void Start() override;
    void Update() override;
    void OnTriggerEnter(platform::SceneObject* other) override;

private:
    float gravity = 10;
    float speed = 5;
};

}  // namespace Plummet
