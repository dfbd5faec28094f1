#pragma once

#include "platform/core/component.h"

// The level clock: seconds of play from the tap to play until the level is clear.
class LevelCompleteTime : public platform::Component {
public:
    float timeCount = 0;
    bool startCount = false;

protected:
    void Update() override;
};
