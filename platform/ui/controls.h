#pragma once

#include "platform/core/event.h"
#include "platform/core/handle.h"
#include "platform/core/tween.h"
#include "platform/ui/graphics.h"

namespace platform {

// A control that takes presses: the topmost raycast target under the pointer finds the nearest one
// above it in the hierarchy.
class Selectable : public Component {
public:
    bool interactable = true;
    Handle<Graphic> targetGraphic;
    Color pressedTint{0.9f, 0.9f, 0.9f, 1};  // light: the press scale carries the feedback
    Color disabledTint{0.7f, 0.7f, 0.7f, 0.6f};
    // The scale a tap's press takes a button or switch down to; it springs back on release (1: it
    // stays still).
    float pressedScale = 0.94f;

    virtual void OnPointerDown(Vec2 /*canvas*/) {}
    virtual void OnPointerUp(Vec2 /*canvas*/, bool /*over*/) {}
    virtual void OnDrag(Vec2 /*canvas*/) {}
    // A drag the scroll view took over.
    virtual void OnPressCancelled() {}
    bool IsPressed() const { return pressed; }

protected:
    void Start() override;
    void LateUpdate() override;
    // A tap's press and its end: the scale down and back, and the press reported to ControlPresses.
    void PressFeedback(bool down);
    bool pressed = false;
    friend class UiEvents;

private:
    Tween pressMotion;
};

// The presses that buttons and switches took, for feedback beyond the picture (a haptic tick); one
// engine's: GetEngine().Extension<ControlPresses>().
struct ControlPresses {
    Event<> onPress;
};

// Clicks when pressed and released over it. Handlers run in the order they were added.
class Button : public Selectable {
public:
    Event<> onClick;
    void OnPointerDown(Vec2 canvas) override;
    void OnPointerUp(Vec2 canvas, bool over) override;
    void OnPressCancelled() override;
};

// An on/off switch. onValueChanged runs when, and only when, the state changes, from a tap or from code.
class Toggle : public Selectable {
public:
    Event<bool> onValueChanged;
    Handle<Graphic> graphic;  // shown while on
    // A switch look: the knob slides between -knobTravel and +knobTravel, the track changes colour.
    Handle<RectTransform> knob;
    Handle<Graphic> track;
    float knobTravel = 40;
    Color onColor = Color::FromHex(0x43D17A);
    Color offColor = Color::FromHex(0xB0B4C8);

    bool isOn() const { return on; }
    void SetIsOn(bool value);
    void SetIsOnWithoutNotify(bool value);
    void OnPointerDown(Vec2 canvas) override;
    void OnPointerUp(Vec2 canvas, bool over) override;
    void OnPressCancelled() override;

protected:
    void OnEnable() override;

private:
    void ShowState();
    bool on = true;
};

// A value 0..1 set by dragging along its width; fillRect stretches to the value.
class Slider : public Selectable {
public:
    Event<float> onValueChanged;
    Handle<RectTransform> fillRect;
    Handle<RectTransform> handleRect;

    float value() const { return current; }
    void SetValue(float v);
    void OnPointerDown(Vec2 canvas) override;
    void OnDrag(Vec2 canvas) override;
    void OnPointerUp(Vec2, bool) override { pressed = false; }

protected:
    void LateUpdate() override;

private:
    void ValueFromPointer(Vec2 canvas);
    float current = 0;
};

}  // namespace platform
