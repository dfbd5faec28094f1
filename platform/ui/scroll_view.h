#pragma once

#include "platform/core/handle.h"
#include "platform/ui/controls.h"

namespace platform {

// Marks a child that the layout group leaves where it is.
class LayoutElement : public Component {
public:
    bool ignoreLayout = true;
};

// Stacks its children top to bottom and grows to hold them.
class VerticalLayoutGroup : public Component {
public:
    float spacing = 16;
    float paddingTop = 16;
    float paddingBottom = 16;
    float paddingLeft = 0;
    float paddingRight = 0;
    bool fitHeight = true;  // the content's height follows its children
    void Layout();

protected:
    void LateUpdate() override { Layout(); }
};

// A viewport that clips its content and scrolls it vertically by dragging.
class ScrollRect : public Selectable {
public:
    Handle<RectTransform> content;
    Handle<RectTransform> viewport;  // defaults to its own rectangle
    float verticalNormalizedPosition() const;
    // 0: the bottom of the content shows; 1: the top.
    void SetVerticalNormalizedPosition(float position);
    void OnPointerDown(Vec2 canvas) override;
    void OnDrag(Vec2 canvas) override;
    void OnPointerUp(Vec2, bool) override { pressed = false; }
    CanvasRect ViewportRect() const;

protected:
    void LateUpdate() override;

private:
    float Overflow() const;
    void Clamp();
    float lastY = 0;
};

}  // namespace platform
