/*
 * Matches its object's Image to the colourShapes setting at each late update, calling SetEnabled
 * only on a difference.
 */
#include "shell/colour_shape_mark.h"

#include "platform/core/accessibility.h"
#include "platform/core/engine.h"
#include "platform/ui/graphics.h"

void ColourShapeMark::LateUpdate() {
    const bool shown = platform::Accessibility::Of(GetEngine()).colourShapes;
    if (auto* image = GetComponent<platform::Image>(); image && image->enabled() != shown) image->SetEnabled(shown);
}
