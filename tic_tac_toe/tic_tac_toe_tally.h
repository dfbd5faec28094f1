#pragma once

#include "platform/core/component.h"

// Counts each tic-tac-toe game that reaches its end in the player's statistics.
class TicTacToeTally : public platform::Component {
protected:
    void Update() override;

private:
    bool counted = false;  // the game now over has been counted
};
