#pragma once

#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace platform {
class Animator;
class Transform;
}  // namespace platform

// The ball's jump clip: while the animator's flag "isJumping" is on, the ball's body hops up and down
// (about 0.6 s a hop) and squashes as it lands.
class BallJump : public platform::Component {
public:
    platform::Handle<platform::Animator> animator;
    platform::Handle<platform::Transform> body;
    float hopSeconds = 0.6f;
    float hopHeight = 1.1f;

protected:
    void Update() override;

private:
    float phase = 0;
};
