#pragma once

#include "platform/core/component.h"

// Starts the fill flourish once, when the level becomes clear.
class FillOnLevelClear : public platform::Component {
protected:
    void Update() override;

private:
    bool filled = false;
};
