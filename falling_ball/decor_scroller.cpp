/*
 * Shifts pieces by whole spans, which keeps their spacing; a span of zero would loop for ever,
 * hence the early return.
 */
#include "falling_ball/decor_scroller.h"

namespace Plummet {

void DecorScroller::LateUpdate() {
    if (span <= 0) return;
    const float cameraY = transform()->GetPosition().y;
    for (auto& handle : pieces) {
        platform::Transform* piece = handle.Get();
        if (!piece) continue;
        platform::Vec3 p = piece->localPosition;
        while (p.y > cameraY + recycleAbove) p.y -= span;
        piece->localPosition = p;
    }
}

}  // namespace Plummet
