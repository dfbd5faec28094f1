/*
 * Stacks children in a column and scrolls a content rectangle within a viewport. The scroll
 * position is held in the content's anchoredPosition.y, from 0 at the top to Overflow at the
 * bottom, and dragging, setting and clamping all work on that one value.
 */
#include "platform/ui/scroll_view.h"

#include <algorithm>

#include "platform/core/scene_object.h"

namespace platform {

void VerticalLayoutGroup::Layout() {
    auto* self = dynamic_cast<RectTransform*>(transform());
    if (!self) return;
    // The cursor runs down from the top edge. With the default padding and spacing of 16, children
    // 100 and 50 high start at -16 and -132, and the fitted height is 182 + 16 = 198.
    float cursor = -paddingTop;
    int placed = 0;
    for (SceneObject* child : gameObject()->Children()) {
        if (!child->activeSelf()) continue;
        if (auto* element = child->GetComponent<LayoutElement>(); element && element->ignoreLayout) continue;
        auto* rt = dynamic_cast<RectTransform*>(child->transform());
        if (!rt) continue;
        if (placed++ > 0) cursor -= spacing;
        float height = rt->sizeDelta.y;
        rt->anchorMin = {0, 1};
        rt->anchorMax = {1, 1};
        rt->pivot = {0.5f, 1};
        rt->sizeDelta.x = -(paddingLeft + paddingRight);
        // Left padding 20 and right 0 make the child 20 narrower and move its centre 10 to the
        // right.
        rt->anchoredPosition = {(paddingLeft - paddingRight) / 2, cursor};
        cursor -= height;
    }
    if (fitHeight) self->sizeDelta.y = -cursor + paddingBottom;
}

CanvasRect ScrollRect::ViewportRect() const {
    RectTransform* v = viewport.Get();
    if (!v) v = dynamic_cast<RectTransform*>(transform());
    return v ? v->WorldRect() : CanvasRect{};
}

float ScrollRect::Overflow() const {
    RectTransform* c = content.Get();
    if (!c) return 0;
    auto* self = dynamic_cast<RectTransform*>(transform());
    float visible = self ? self->Size().y : 0;
    return std::max(0.0f, c->Size().y - visible);
}

void ScrollRect::Clamp() {
    if (RectTransform* c = content.Get()) c->anchoredPosition.y = std::clamp(c->anchoredPosition.y, 0.0f, Overflow());
}

float ScrollRect::verticalNormalizedPosition() const {
    RectTransform* c = content.Get();
    float overflow = Overflow();
    // Content that fits counts as being at the top, which also avoids dividing by zero.
    if (!c || overflow <= 0) return 1;
    return 1 - c->anchoredPosition.y / overflow;
}

void ScrollRect::SetVerticalNormalizedPosition(float position) {
    if (RectTransform* c = content.Get()) c->anchoredPosition.y = (1 - std::clamp(position, 0.0f, 1.0f)) * Overflow();
}

void ScrollRect::OnPointerDown(Vec2 canvas) {
    pressed = true;
    lastY = canvas.y;
}

void ScrollRect::OnDrag(Vec2 canvas) {
    RectTransform* c = content.Get();
    if (!c) return;
    float scale = c->WorldScale().y;
    // The pointer moves in canvas units, so its step is divided by the content's scale to keep the
    // content under the finger.
    c->anchoredPosition.y += (canvas.y - lastY) / (scale != 0 ? scale : 1);
    lastY = canvas.y;
    Clamp();
}

void ScrollRect::LateUpdate() {
    if (RectTransform* c = content.Get())
        if (auto* layout = c->gameObject()->GetComponent<VerticalLayoutGroup>()) layout->Layout();
    Clamp();
}

}  // namespace platform
