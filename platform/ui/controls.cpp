/*
 * Turns pointer events into clicks, switch states and slider values, and shows the result. The
 * pointer handlers keep the shared pressed flag, which LateUpdate turns into a tint. Toggle and
 * Slider change their value through one setter, which notifies listeners only on a real change.
 */
#include "platform/ui/controls.h"

#include <algorithm>

#include "platform/core/scene_object.h"

namespace platform {

void Selectable::Start() {
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Selectable::LateUpdate() {
    // Disabled wins over pressed. The tint is rewritten on each LateUpdate, so a value set
    // elsewhere does not last.
    if (Graphic* g = targetGraphic.Get()) g->tint = !interactable ? disabledTint : pressed ? pressedTint : Color{1, 1, 1, 1};
}

void Button::OnPointerDown(Vec2) { pressed = true; }

void Button::OnPointerUp(Vec2, bool over) {
    // Cleared before the click runs, so handlers already see the button released. A cancelled
    // press has cleared the flag, and its release does nothing.
    bool wasPressed = pressed;
    pressed = false;
    if (wasPressed && over && interactable && isActiveAndEnabled()) onClick.Invoke();
}

void Toggle::SetIsOn(bool value) {
    if (on == value) return;
    on = value;
    // Shown before listeners run, so they find the new state in place.
    ShowState();
    onValueChanged.Invoke(on);
}

void Toggle::SetIsOnWithoutNotify(bool value) {
    on = value;
    ShowState();
}

void Toggle::OnEnable() { ShowState(); }

void Toggle::ShowState() {
    if (Graphic* g = graphic.Get()) g->SetEnabled(on);
    if (RectTransform* k = knob.Get()) k->anchoredPosition.x = on ? knobTravel : -knobTravel;
    if (Graphic* t = track.Get()) t->color = on ? onColor : offColor;
}

void Toggle::OnPointerDown(Vec2) { pressed = true; }

void Toggle::OnPointerUp(Vec2, bool over) {
    bool wasPressed = pressed;
    pressed = false;
    if (wasPressed && over && interactable && isActiveAndEnabled()) SetIsOn(!on);
}

void Slider::SetValue(float v) {
    // Clamping comes before the comparison, so dragging on past an end sends no further events.
    v = std::clamp(v, 0.0f, 1.0f);
    if (v == current) return;
    current = v;
    onValueChanged.Invoke(current);
}

void Slider::ValueFromPointer(Vec2 canvas) {
    auto* rt = dynamic_cast<RectTransform*>(transform());
    if (!rt) return;
    CanvasRect r = rt->WorldRect();
    // With the left edge at 100 and a width of 400, a pointer at 200 gives 0.25.
    if (r.width > 0) SetValue((canvas.x - r.x) / r.width);
}

void Slider::OnPointerDown(Vec2 canvas) {
    pressed = true;
    if (interactable) ValueFromPointer(canvas);
}

void Slider::OnDrag(Vec2 canvas) {
    if (interactable) ValueFromPointer(canvas);
}

void Slider::LateUpdate() {
    Selectable::LateUpdate();
    if (RectTransform* f = fillRect.Get()) {
        f->anchorMin = {0, 0};
        f->anchorMax = {current, 1};
    }
    if (RectTransform* h = handleRect.Get()) {
        h->anchorMin = {current, 0.5f};
        h->anchorMax = {current, 0.5f};
    }
}

}  // namespace platform
