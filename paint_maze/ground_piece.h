#pragma once

#include "platform/core/color.h"
#include "platform/core/component.h"

// A floor tile of the maze: pale until the ball paints it in its colour, once.
class GroundPiece : public platform::Component {
public:
    bool isColored = false;

    // Paints the tile's own material and asks the game manager whether the level is done.
    void Colored(platform::Color color);
};
