#pragma once

#include "platform/core/color.h"
#include "platform/render/sprite.h"
#include "platform/ui/graphics.h"

namespace tic_tac_toe {

// What a cell shows: a procedural shape with its own colour and the way it fills in, so that a
// mark keeps its look whichever cell image it is put on.
struct Picture {
    platform::Sprite sprite;
    platform::Color color{1, 1, 1, 0};
    platform::FillType fillMethod = platform::FillType::Radial360;
    int fillOrigin = 0;

    // Puts this picture on the image; the image type and fill amount are left as they are.
    void ApplyTo(platform::Image& image) const {
        image.sprite = sprite;
        image.color = color;
        image.fillMethod = fillMethod;
        image.fillOrigin = fillOrigin;
    }
};

}  // namespace tic_tac_toe
