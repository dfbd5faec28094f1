#pragma once

#include "platform/core/component.h"

// Pops its object in from smaller every time it is shown.
class PopIn : public platform::Component {
public:
    float fromScale = 0.3f;
    float seconds = 0.35f;

protected:
    void OnEnable() override;
};
