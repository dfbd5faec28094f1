#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/ui/controls.h"
#include "shell/key_focus.h"

// Keyboard play of a board of buttons on the desktop: the arrows move a focus ring from button to
// button as they lie on the screen, Enter or Space presses the focused one, and with digitsPick the
// digit keys 1..9 press the first to the ninth button at once. Presses go through PressLikeTap, so the
// game's own rules decide what a press does, exactly as for a tap.
class KeyboardGrid : public KeyboardPlay {
public:
    std::vector<platform::Handle<platform::Button>> buttons;
    bool digitsPick = false;

    int Focused() const { return focused; }
    // The focus ring shows (the keyboard is in use).
    bool FocusShown() const { return ring.Target() != nullptr; }
    // Some button of the board can be pressed now (no panel covers it) and its game is not over.
    bool TakesKeys() override;
    bool Owns(const platform::Selectable* control) const override;

protected:
    void Update() override;

private:
    int focused = 0;
    FocusRing ring;
};
