#pragma once

#include "platform/core/component.h"

// A shape laid on something told apart by its colour, drawn only while the player asks for shapes
// beside colours (Accessibility::colourShapes), so the usual look stays as it is.
class ColourShapeMark : public platform::Component {
protected:
    void LateUpdate() override;
};
