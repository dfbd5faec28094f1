#pragma once

#include "platform/core/component.h"

namespace platform {

// Surface of the colliders on its object. Contacts combine the two sides by their average; changes
// take effect at the next step.
class PhysicsMaterial : public Component {
public:
    float friction = 0.6f;
    float bounciness = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    bool registered = false;
    float appliedFriction = 0.6f;
    float appliedBounciness = 0;
};

}  // namespace platform
