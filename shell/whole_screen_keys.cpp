/*
 * Decides who gets the keys with one fresh raycast per call.
 */
#include "shell/whole_screen_keys.h"

#include "platform/core/engine.h"
#include "platform/ui/canvas.h"

using namespace platform;

bool WholeScreenKeys::TakesKeys() {
    Engine& engine = GetEngine();
    // Elements that miss the centre point don't block keys.
    return RaycastTopmost(engine, CanvasArea::Of(engine).visible.Center()) == nullptr;
}
