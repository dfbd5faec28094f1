#pragma once

#include "platform/core/component.h"

// Counts the round in the player's statistics at game over, with its score.
class FallingBallTally : public platform::Component {
protected:
    void Update() override;

private:
    bool counted = false;
};
