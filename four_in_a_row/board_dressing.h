#pragma once

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/ui/graphics.h"

namespace FIAR {

// Keeps the board's rim a shade darker than its cells (or, at shade 1, a face beneath them the same),
// whatever colour the cells were given.
class RimTint : public platform::Component {
public:
    platform::Handle<platform::Image> source;
    float shade = 0.78f;

protected:
    void LateUpdate() override;
};

// Shows the computer's current strength on a label: "Easy", "Medium" or "Hard".
class DifficultyLabel : public platform::Component {
public:
    platform::Handle<platform::Text> label;

protected:
    void LateUpdate() override;
};

}  // namespace FIAR
