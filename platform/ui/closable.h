#pragma once

#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace platform {

class Button;
class Engine;

// Marks something the back key closes while it shows: on a close button itself (a panel's cross, a
// drawer's outside catcher), or on a panel whose close button may not show yet (an advertisement
// before its cross appears), which then holds the back key without closing.
class Closable : public Component {
public:
    Handle<Button> closeButton;  // none: the button on this object

    // The button the back key presses now, or null while it is hidden or not interactable.
    Button* PressableButton() const;
};

// The topmost Closable that shows, in drawing order (canvases by their order, then the hierarchy),
// or null.
Closable* TopmostClosable(Engine& engine);

// What the back key does first: presses the topmost close button and answers true; answers true
// without pressing while the topmost closable thing shows no close button yet; false when nothing
// is open.
bool CloseTopmost(Engine& engine);

}  // namespace platform
