#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/ui/controls.h"
#include "shell/key_focus.h"

// Keyboard play of the menus, panels and dialogs on the desktop: Tab and Shift+Tab step through the
// controls a tap could reach now, in reading order (row by row, left to right, round again at the
// end); the arrows move to the nearest control that way; Enter or Space presses the focused button
// or flips the focused switch. The first key only shows where the focus is. A panel or dialog that
// opens over the screen takes the focus: it starts on the first of its controls, and goes back to the
// control that opened it when it closes. While a
// game's own keyboard play takes the keys (KeyboardPlay), they are left to it; where its board is a
// stop of the Tab order, Tab leads from the board to the controls beside it and back. Escape stays
// the back key's (BackKey).
class KeyNavigation : public platform::Component {
public:
    platform::Selectable* Focused() const { return ring.Target() ? focused.Get() : nullptr; }
    // The focus has been on a control since before this frame: the arrows, Enter and Space are the
    // focus's, so a board or a screen that takes them for itself (the paint maze's tap to play)
    // leaves them.
    static bool HoldsKeys(platform::Engine& engine);
    // The controls the keys go through now, in their order (a board's own controls left to its keys).
    static std::vector<platform::Selectable*> Reachable(platform::Engine& engine);

protected:
    void Update() override;

private:
    void Release();

    platform::Handle<platform::Selectable> focused;
    // What the keys could reach in the last frame: a focus that starts afresh starts on what is new
    // (the panel that just opened), not back at the top bar.
    std::vector<platform::Handle<platform::Selectable>> lastReachable;
    // The control whose press opened the panel now open: when the panel closes, the focus goes back to it.
    platform::Handle<platform::Selectable> pressed;
    FocusRing ring;
    int shownSinceFrame = -1;
};
