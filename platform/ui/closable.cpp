/*
 * Finds the closable thing drawn last and presses its close button for the back key.
 * TopmostClosable walks the sorted canvases, and CloseTopmost invokes the click on what it finds.
 */
#include "platform/ui/closable.h"

#include <algorithm>
#include <vector>

#include "platform/core/engine.h"
#include "platform/ui/canvas.h"
#include "platform/ui/controls.h"

namespace platform {

namespace {
// Visits parents before children and overwrites found each time, so a nested mark beats its parent
// and a later sibling an earlier one.
void LastClosable(SceneObject* object, Closable*& found) {
    if (!object->activeSelf()) return;
    if (Closable* mark = object->GetComponent<Closable>(); mark && mark->enabled()) found = mark;
    for (SceneObject* child : object->Children()) LastClosable(child, found);
}
}  // namespace

Button* Closable::PressableButton() const {
    Button* button = closeButton ? closeButton.Get() : GetComponent<Button>();
    if (!button || !button->isActiveAndEnabled() || !button->interactable) return nullptr;
    return button;
}

Closable* TopmostClosable(Engine& engine) {
    Closable* found = nullptr;
    for (Canvas* canvas : SortedCanvases(engine)) LastClosable(canvas->gameObject(), found);
    return found;
}

bool CloseTopmost(Engine& engine) {
    Closable* top = TopmostClosable(engine);
    if (!top) return false;
    // Runs the click handlers directly, without press feedback.
    if (Button* button = top->PressableButton()) button->onClick.Invoke();
    return true;
}

}  // namespace platform
