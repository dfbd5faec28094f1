#pragma once

#include "platform/core/component.h"
#include "shell/key_focus.h"

// Keyboard play of the lock on the desktop: Left and Right choose a wheel, Up and Down turn it as its
// arrows do, a digit key turns the chosen wheel to that digit and moves on to the next wheel, and
// Enter presses Submit once it shows. Every turn is a press of the wheel's own arrow, so the wheels,
// their colours and the submit button behave exactly as for taps.
class KeyboardWheels : public KeyboardPlay {
public:
    int Focused() const { return focused; }
    // A wheel can be turned now (no result panel covers the lock).
    bool TakesKeys() override;
    bool Owns(const platform::Selectable* control) const override;

protected:
    void Update() override;

private:
    int focused = 0;
    FocusRing ring;
};
