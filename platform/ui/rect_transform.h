#pragma once

#include "platform/core/math.h"
#include "platform/core/transform.h"

namespace platform {

// A rectangle in canvas units (origin bottom-left, y up).
struct CanvasRect {
    float x = 0, y = 0, width = 0, height = 0;
    bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
    Vec2 Center() const { return {x + width / 2, y + height / 2}; }
};

// Layout of an interface object inside its parent's rectangle: anchors (fractions of the parent),
// a pivot (fraction of its own size), the pivot's offset from the anchors, and the size beyond the
// anchors' span. World positions are canvas units.
class RectTransform : public Transform {
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition;
    Vec2 sizeDelta{100, 100};
    // A control's own scale while pressed, multiplied with localScale, so press feedback never fights
    // an animation of localScale.
    float pressScale = 1;

    // Convenience setters for scene builders.
    RectTransform* SetAnchors(Vec2 min, Vec2 max);
    RectTransform* SetAnchor(Vec2 both) { return SetAnchors(both, both); }
    RectTransform* Stretch();  // fills the parent
    RectTransform* SetSize(float width, float height);
    RectTransform* SetPosition2D(float x, float y);
    RectTransform* SetPivot(Vec2 p);

    // The size after the anchors' span.
    Vec2 Size() const;
    // This rectangle in canvas units, with every scale up the hierarchy applied.
    CanvasRect WorldRect() const;
    // Scale from this object's units to canvas units.
    Vec2 WorldScale() const;

    Vec3 GetPosition() const override;
    void SetPosition(Vec3 world) override;

private:
    Vec2 DrawnScale() const { return {localScale.x * pressScale, localScale.y * pressScale}; }
    RectTransform* ParentRect() const;
    // The parent's rectangle in the parent's own units, relative to its pivot.
    void ParentLocalRect(float& minX, float& minY, float& width, float& height) const;
    Vec2 PivotInParent() const;
    Vec2 ParentToCanvas(Vec2 p) const;
    Vec2 CanvasToParent(Vec2 p) const;
};

}  // namespace platform
