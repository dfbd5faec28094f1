/*
 * Gives the labels random hues once, at start.
 */
#include "paint_maze/text_random_color.h"

#include "platform/core/engine.h"
#include "platform/ui/graphics.h"

using namespace platform;

void TextRandomColor::Start() {
    for (auto& label : text) {
        // Drawn before the handle is checked, so an empty one still uses a draw.
        const Color color = GetEngine().random.ColorHSV(0, 1, 1, 1, 1, 1);
        if (Text* t = label.Get()) t->color = color;
    }
}
