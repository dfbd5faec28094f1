/*
 * Places the camera from the window's aspect and the top bar's share of the canvas height, using
 * FrameShaft. Start and LateUpdate run the same Apply, which returns early while distance and lift
 * stay the same.
 */
#include "falling_ball/shaft_framing.h"

#include "platform/core/engine.h"
#include "platform/ui/canvas.h"

namespace Plummet {

void ShaftFraming::Start() { Apply(); }

void ShaftFraming::LateUpdate() { Apply(); }

void ShaftFraming::Apply() {
    platform::Engine& engine = GetEngine();
    const float w = static_cast<float>(engine.input.screenWidth);
    const float h = static_cast<float>(engine.input.screenHeight);
    // A window without a size counts as 9:16, which avoids dividing by zero.
    const float aspect = w > 0 && h > 0 ? w / h : 9.0f / 16.0f;
    const float canvasHeight = platform::CanvasArea::Of(engine).visible.height;
    const float share = canvasHeight > 0 ? coveredTop / canvasHeight : 0;
    const ShaftView next = FrameShaft(aspect, share, fieldOfView, needs);
    if (placed && next.distance == current.distance && next.lift == current.lift) return;

    // The camera's height moves with the lift while the rig keeps its place on the rail.
    platform::Transform* t = transform();
    platform::Vec3 p = t->localPosition;
    // Only the change is added, as y already holds the old lift: from 0.5 to 0.8 adds 0.3. The
    // first placing adds the whole lift.
    p.y += next.lift - (placed ? current.lift : 0);
    p.z = -next.distance;
    t->localPosition = p;
    if (platform::Transform* carried = rig.Get()) carried->localPosition = {0, -next.lift, next.distance};
    if (DecorScroller* column = decor.Get()) column->recycleAbove = next.halfHeight + 2;
    current = next;
    placed = true;
}

}  // namespace Plummet
