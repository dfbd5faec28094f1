#pragma once

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/static_instance.h"

namespace platform {
class Animator;
}

// Makes the ball jump for joy when the level is complete.
class JumpAnim : public platform::Component {
public:
    static inline platform::StaticInstance<JumpAnim> instance;

    platform::Handle<platform::Animator> anim;

    // Sets the animation flag "isJumping".
    void Jump();

protected:
    void Start() override;
};
