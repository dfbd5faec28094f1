#pragma once

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/ui/controls.h"

// The accessibility switches of the settings panel, beside the sound and vibration switches: each
// shows the choice in force whenever the panel opens (the stored one, or the system's wish while
// none is stored) and stores only what the player flips.
class AccessToggles : public platform::Component {
public:
    platform::Handle<platform::Toggle> toggleReducedMotion;
    platform::Handle<platform::Toggle> toggleColourShapes;
    platform::Handle<platform::Toggle> toggleLargerText;

protected:
    void Start() override;
    void OnEnable() override;
};
