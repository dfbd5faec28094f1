#pragma once

#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace platform {
class Animator;
}

// Slides the help and information panels in ("In") and out ("Out").
class CanvasManager : public platform::Component {
public:
    platform::Handle<platform::Animator> helpPanelAnim;
    platform::Handle<platform::Animator> infoPanelAnim;

    void HelpButton();
    void HelpBackButton();
    void InfoButton();
    void InfoBackButton();
};
