/*
 * Turns pointer events into clicks, switch changes and slider values, and shows each control's
 * state. Buttons and toggles act on release, and only if the press was not cancelled in between,
 * while a slider follows the pointer from the moment it goes down. The pressed flag, shared
 * through Selectable, links these events and also picks the tint every frame.
 */
#include "platform/ui/controls.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/core/scene_object.h"
#include "platform/ui/rect_transform.h"

namespace platform {

void Selectable::Start() {
    // A target assigned before Start is kept.
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Selectable::LateUpdate() {
    if (Graphic* g = targetGraphic.Get()) g->tint = !interactable ? disabledTint : pressed ? pressedTint : Color{1, 1, 1, 1};
}

namespace {
// Down quickly under the finger; back with an overshoot, a spring, on release. Real time, so a
// paused game's buttons still answer.
constexpr float kPressDownSeconds = 0.07f;
constexpr float kReleaseSeconds = 0.3f;
}  // namespace

void Selectable::PressFeedback(bool down) {
    // Reported before the early return below, so a control that keeps its scale still announces
    // its press.
    if (down) GetEngine().Extension<ControlPresses>().onPress.Invoke();
    auto* rect = dynamic_cast<RectTransform*>(transform());
    if (!rect || pressedScale == 1) return;
    // Ends the press motion before the release starts, or two tweens would write pressScale at
    // once.
    pressMotion.Kill();
    pressMotion = TweenFloat(
                      this, [rect] { return rect->pressScale; }, [rect](float v) { rect->pressScale = v; },
                      down ? pressedScale : 1.0f, down ? kPressDownSeconds : kReleaseSeconds)
                      .SetEase(down ? Ease::OutQuad : Ease::OutBack)
                      .SetUpdate(true);
}

void Button::OnPointerDown(Vec2) {
    pressed = true;
    PressFeedback(true);
}

void Button::OnPointerUp(Vec2, bool over) {
    bool wasPressed = pressed;
    // Cleared before the handlers run, so they already see the button as released.
    pressed = false;
    if (wasPressed) PressFeedback(false);
    if (wasPressed && over && interactable && isActiveAndEnabled()) onClick.Invoke();
}

void Button::OnPressCancelled() {
    if (pressed) PressFeedback(false);
    pressed = false;
}

void Toggle::SetIsOn(bool value) {
    // Setting the same state again must not raise the event.
    if (on == value) return;
    on = value;
    // The look is updated before the event, so handlers find state and picture in agreement.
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

void Toggle::OnPointerDown(Vec2) {
    pressed = true;
    PressFeedback(true);
}

void Toggle::OnPointerUp(Vec2, bool over) {
    bool wasPressed = pressed;
    pressed = false;
    if (wasPressed) PressFeedback(false);
    if (wasPressed && over && interactable && isActiveAndEnabled()) SetIsOn(!on);
}

void Toggle::OnPressCancelled() {
    if (pressed) PressFeedback(false);
    pressed = false;
}

void Slider::SetValue(float v) {
    v = std::clamp(v, 0.0f, 1.0f);
    // Compared after clamping: dragging on from 1.0 to 1.3 clamps to 1.0 and raises no further
    // event.
    if (v == current) return;
    current = v;
    onValueChanged.Invoke(current);
}

void Slider::ValueFromPointer(Vec2 canvas) {
    auto* rt = dynamic_cast<RectTransform*>(transform());
    if (!rt) return;
    CanvasRect r = rt->WorldRect();
    // With a left edge at 100 and a width of 400, a pointer at 300 gives 0.5. A zero width would
    // divide by zero.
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
    // The override must still call the base, which applies the tint.
    Selectable::LateUpdate();
    if (RectTransform* f = fillRect.Get()) {
        f->anchorMin = {0, 0};
        // At 0.25 the fill's anchors span the left quarter of its parent, and the handle's both
        // sit at that point.
        f->anchorMax = {current, 1};
    }
    if (RectTransform* h = handleRect.Get()) {
        h->anchorMin = {current, 0.5f};
        h->anchorMax = {current, 0.5f};
    }
}

}  // namespace platform
