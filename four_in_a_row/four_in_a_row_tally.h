#pragma once

#include "platform/core/component.h"

// Counts each four-in-a-row game that reaches its end in the player's statistics, by difficulty.
class FourInARowTally : public platform::Component {
protected:
    void Update() override;

private:
    bool counted = false;  // the game now over has been counted
};
