#pragma once

#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "platform/ui/controls.h"

namespace platform {

class Engine;

// Routes the primary pointer to controls: a press goes to the topmost control under it; a release
// over the same control clicks it; a drag inside a scroll view scrolls it instead.
class UiEvents {
public:
    // Called once a frame with the pointer in canvas units.
    void Process(Engine& engine, bool down, bool held, bool up, Vec2 canvasPoint);
    // While set (an advertisement covers the app), presses do not reach the controls.
    bool blocked = false;
    Selectable* Pressed() const { return pressed.Get(); }

private:
    Handle<Selectable> pressed;
    Handle<Selectable> scroll;  // the scroll view under the press, ready to take a drag over
    Vec2 pressPoint;
    bool dragging = false;
};

}  // namespace platform
