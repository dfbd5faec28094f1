#pragma once

#include "platform/core/component.h"

// Counts the level in the player's statistics once it is cleared (stars and time) or runs out of time.
class MazeTally : public platform::Component {
protected:
    void Update() override;

private:
    bool counted = false;
};
