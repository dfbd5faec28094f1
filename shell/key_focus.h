#pragma once

#include <vector>

#include "platform/core/handle.h"
#include "platform/ui/controls.h"
#include "platform/ui/graphics.h"

namespace platform {
class Engine;
class SceneObject;
}  // namespace platform

// Presses a button from the keyboard only where a tap on its centre would land on it: a panel, a
// drawer or an advertisement over the board stops keys just as it stops fingers. Answers whether the
// button took the press.
bool PressLikeTap(platform::Engine& engine, platform::Button* button);
// Whether a tap on the button's centre would reach it now.
bool ReachableByTap(platform::Engine& engine, platform::Button* button);

// Of the targets, the nearest one from `from` in the direction (dx, dy) on the screen, or `from`
// itself when none lies that way. Nearness counts the sideways distance twice, so a row or a column
// is followed before a diagonal neighbour.
int NeighbourTowards(const std::vector<platform::SceneObject*>& targets, int from, float dx, float dy);

// The visible mark of keyboard focus: a bright ring laid over the focused object, one ring per object
// made on first use, so moving the focus never re-parents anything.
class FocusRing {
public:
    void Show(platform::SceneObject* target);
    void Hide();
    // The object the ring is on, or null while hidden.
    platform::SceneObject* Target() const;
    // Reads this frame's input: a key puts the keyboard in use, a pointer press takes it out of use
    // and hides the ring, so play by touch or mouse looks exactly as without a keyboard.
    bool TrackInput(platform::Engine& engine);

private:
    struct Mark {
        platform::Handle<platform::SceneObject> target;
        platform::Handle<platform::SceneObject> ring;
    };
    std::vector<Mark> marks;
    platform::Handle<platform::SceneObject> shown;
    platform::Handle<platform::SceneObject> shownTarget;
    bool inUse = false;
};
