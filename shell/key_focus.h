#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/ui/controls.h"
#include "platform/ui/graphics.h"

namespace platform {
class Engine;
class SceneObject;
}  // namespace platform

// Presses a button (or flips a switch) from the keyboard only where a tap on its centre would land
// on it: a panel, a drawer or an advertisement over the board stops keys just as it stops fingers.
// Answers whether the control took the press.
bool PressLikeTap(platform::Engine& engine, platform::Selectable* control);
// Whether a tap on the control's centre would reach it now.
bool ReachableByTap(platform::Engine& engine, platform::Selectable* control);

// A game's own keyboard play (its board by arrows, digits and Enter). While one takes the keys, the
// keyboard focus of menus and panels (KeyNavigation) leaves them to it; where the board is one stop
// of the Tab order (SharesTab), Tab moves on to the other controls of the screen, and the board waits
// while the focus is on one of them (KeyNavigation::HoldsKeys).
class KeyboardPlay : public platform::Component {
public:
    virtual bool TakesKeys() = 0;
    virtual bool SharesTab() const { return true; }
    // The board's own controls, which its keys press and Tab passes over.
    virtual bool Owns(const platform::Selectable* /*control*/) const { return false; }
};

// Of the targets, the nearest one from `from` in the direction (dx, dy) on the screen, or `from`
// itself when none lies that way. Nearness counts the sideways distance twice, so a row or a column
// is followed before a diagonal neighbour.
int NeighbourTowards(const std::vector<platform::SceneObject*>& targets, int from, float dx, float dy);

// The visible mark of keyboard focus: a bright ring round a round control, a bright frame round any
// other, laid just outside the focused object (one per object, made on first use, so moving the focus
// never re-parents anything). A control that is the whole screen (a "tap anywhere" catcher) is marked
// by the card it shows.
class FocusRing {
public:
    void Show(platform::SceneObject* target);
    // A control as large as the screen that shows nothing of its own: a tap outside a drawer that
    // closes it. The keyboard has Escape and the drawer's own close for that.
    static bool IsCatcher(platform::SceneObject* target);
    void Hide();
    // The object the ring is on, or null while hidden.
    platform::SceneObject* Target() const;
    // Reads this frame's input: a key puts the keyboard in use, a pointer press takes it out of use
    // and hides the ring, so play by touch or mouse looks exactly as without a keyboard.
    bool TrackInput(platform::Engine& engine);

private:
    static platform::SceneObject* MarkedPart(platform::SceneObject* target);
    static platform::SceneObject* MakeMark(platform::SceneObject* around);

    struct Mark {
        platform::Handle<platform::SceneObject> target;
        platform::Handle<platform::SceneObject> ring;
    };
    std::vector<Mark> marks;
    platform::Handle<platform::SceneObject> shown;
    platform::Handle<platform::SceneObject> shownTarget;
    bool inUse = false;
};
