#include "falling_ball/shaft_framing.h"

#include <algorithm>
#include <cmath>

#include "platform/core/engine.h"
#include "platform/ui/canvas.h"

namespace Plummet {

ShaftView FrameShaft(float aspect, float coveredShare, float fieldOfView, const ShaftNeeds& needs) {
    const float tanHalf = std::tan(fieldOfView * 3.14159265f / 360.0f);
    aspect = std::clamp(aspect, 0.2f, 5.0f);
    coveredShare = std::clamp(coveredShare, 0.0f, 0.5f);
    // Below the bar the screen runs from -1 to 1 - 2 x share in the view's own measure (y up).
    const float usable = 2 - 2 * coveredShare;
    // The walls' near faces decide the width: they are wallFront nearer the camera than the bars.
    const float byWidth = needs.halfWidth / (aspect * tanHalf) + needs.wallFront;
    const float byHeight = (needs.top - needs.bottom) / (usable * tanHalf);
    ShaftView view;
    view.distance = std::max(byWidth, byHeight);
    view.halfHeight = view.distance * tanHalf;
    // The hazard's top edge on the bar's lower edge; anything spare goes below.
    view.lift = needs.top - (1 - 2 * coveredShare) * view.halfHeight;
    return view;
}

void ShaftFraming::Start() { Apply(); }

void ShaftFraming::LateUpdate() { Apply(); }

void ShaftFraming::Apply() {
    platform::Engine& engine = GetEngine();
    const float w = static_cast<float>(engine.input.screenWidth);
    const float h = static_cast<float>(engine.input.screenHeight);
    const float aspect = w > 0 && h > 0 ? w / h : 9.0f / 16.0f;
    const float canvasHeight = platform::CanvasArea::Of(engine).visible.height;
    const float share = canvasHeight > 0 ? coveredTop / canvasHeight : 0;
    const ShaftView next = FrameShaft(aspect, share, fieldOfView, needs);
    if (placed && next.distance == current.distance && next.lift == current.lift) return;

    // The camera's height moves with the lift while the rig keeps its place on the rail.
    platform::Transform* t = transform();
    platform::Vec3 p = t->localPosition;
    p.y += next.lift - (placed ? current.lift : 0);
    p.z = -next.distance;
    t->localPosition = p;
    if (platform::Transform* carried = rig.Get()) carried->localPosition = {0, -next.lift, next.distance};
    if (DecorScroller* column = decor.Get()) column->recycleAbove = next.halfHeight + 2;
    current = next;
    placed = true;
}

}  // namespace Plummet
