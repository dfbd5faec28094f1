#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/ui/controls.h"
#include "platform/ui/graphics.h"

// Writes "On" or "Off" into the text on its object after the toggle it watches, so that a glance
// (or a script) can read the switch.
class ToggleStateLabel : public platform::Component {
public:
    platform::Handle<platform::Toggle> toggle;
    std::string onText = "On";
    std::string offText = "Off";

protected:
    void LateUpdate() override;
};
