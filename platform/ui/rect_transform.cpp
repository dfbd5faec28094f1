/*
 * Computes where interface rectangles lie on the canvas from anchors, pivots, offsets and scales.
 * Nothing is cached: each query climbs the parents again, so a changed field shows in the next
 * call. Size and PivotInParent work in the parent's units, measured from the parent's pivot, and
 * ParentToCanvas and CanvasToParent carry points between those units and the canvas. Without a
 * RectTransform parent, the visible canvas area serves as the parent and its units are canvas
 * units.
 */
#include "platform/ui/rect_transform.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/core/scene_object.h"
#include "platform/ui/canvas.h"

namespace platform {

RectTransform* RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    anchorMin = min;
    anchorMax = max;
    return this;
}

RectTransform* RectTransform::Stretch() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    sizeDelta = {0, 0};
    anchoredPosition = {0, 0};
    return this;
}

RectTransform* RectTransform::SetSize(float width, float height) {
    sizeDelta = {width, height};
    return this;
}

RectTransform* RectTransform::SetPosition2D(float x, float y) {
    anchoredPosition = {x, y};
    return this;
}

RectTransform* RectTransform::SetPivot(Vec2 p) {
    pivot = p;
    return this;
}

RectTransform* RectTransform::ParentRect() const {
    SceneObject* p = gameObject()->Parent();
    return p ? dynamic_cast<RectTransform*>(p->transform()) : nullptr;
}

void RectTransform::ParentLocalRect(float& minX, float& minY, float& width, float& height) const {
    if (RectTransform* parent = ParentRect()) {
        Vec2 size = parent->Size();
        // The pivot is the origin: a parent 200 wide with pivot 0.5 spans -100 to 100, with pivot
        // 0 it spans 0 to 200.
        minX = -size.x * parent->pivot.x;
        minY = -size.y * parent->pivot.y;
        width = size.x;
        height = size.y;
        return;
    }
    const CanvasRect& area = CanvasArea::Of(gameObject()->GetEngine()).visible;
    minX = area.x;
    minY = area.y;
    width = area.width;
    height = area.height;
}

Vec2 RectTransform::Size() const {
    float minX, minY, width, height;
    ParentLocalRect(minX, minY, width, height);
    // Anchors 0 and 1 in a parent 200 wide with sizeDelta -40 give 160; equal anchors leave
    // sizeDelta alone as the size.
    return {(anchorMax.x - anchorMin.x) * width + sizeDelta.x, (anchorMax.y - anchorMin.y) * height + sizeDelta.y};
}

Vec2 RectTransform::PivotInParent() const {
    float minX, minY, width, height;
    ParentLocalRect(minX, minY, width, height);
    float refX = minX + Lerp(anchorMin.x, anchorMax.x, pivot.x) * width;
    float refY = minY + Lerp(anchorMin.y, anchorMax.y, pivot.y) * height;
    return {refX + anchoredPosition.x, refY + anchoredPosition.y};
}

Vec2 RectTransform::ParentToCanvas(Vec2 p) const {
    RectTransform* parent = ParentRect();
    if (!parent) return p;
    const Vec2 scale = parent->DrawnScale();
    // Scale is applied about the parent's pivot, the origin of p, before the pivot's own place is
    // added.
    Vec2 inGrandParent = parent->PivotInParent() + Vec2{p.x * scale.x, p.y * scale.y};
    return parent->ParentToCanvas(inGrandParent);
}

Vec2 RectTransform::CanvasToParent(Vec2 c) const {
    RectTransform* parent = ParentRect();
    if (!parent) return c;
    Vec2 inGrandParent = parent->CanvasToParent(c);
    Vec2 d = inGrandParent - parent->PivotInParent();
    // An axis scaled to almost nothing cannot be undone, so it counts as 1 instead of dividing by
    // zero.
    auto safe = [](float v) { return std::fabs(v) < 1e-6f ? 1.0f : v; };
    const Vec2 scale = parent->DrawnScale();
    return {d.x / safe(scale.x), d.y / safe(scale.y)};
}

CanvasRect RectTransform::WorldRect() const {
    Vec2 size = Size();
    Vec2 pivotPoint = PivotInParent();
    const Vec2 scale = DrawnScale();
    Vec2 a = ParentToCanvas(pivotPoint + Vec2{-size.x * pivot.x * scale.x, -size.y * pivot.y * scale.y});
    Vec2 b = ParentToCanvas(pivotPoint + Vec2{size.x * (1 - pivot.x) * scale.x, size.y * (1 - pivot.y) * scale.y});
    // A negative scale swaps the two corners, so they are sorted to keep width and height from
    // going negative.
    float x0 = std::min(a.x, b.x), x1 = std::max(a.x, b.x);
    float y0 = std::min(a.y, b.y), y1 = std::max(a.y, b.y);
    return {x0, y0, x1 - x0, y1 - y0};
}

Vec2 RectTransform::WorldScale() const {
    Vec2 s = DrawnScale();
    for (RectTransform* p = ParentRect(); p; p = p->ParentRect()) s = {s.x * p->DrawnScale().x, s.y * p->DrawnScale().y};
    return s;
}

Vec3 RectTransform::GetPosition() const {
    Vec2 p = ParentToCanvas(PivotInParent());
    return {p.x, p.y, localPosition.z};
}

void RectTransform::SetPosition(Vec3 world) {
    Vec2 inParent = CanvasToParent({world.x, world.y});
    // PivotInParent already contains anchoredPosition; taking it out leaves the anchor point from
    // which the new offset is measured.
    Vec2 withoutOffset = PivotInParent() - anchoredPosition;
    anchoredPosition = inParent - withoutOffset;
}

}  // namespace platform
