#pragma once

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/ui/controls.h"

// Makes the button on its object pulse between its own scale and 0.9, one second each way, for
// as long as the object lives.
class ButtonAnim : public platform::Component {
public:
    platform::Handle<platform::Button> btn;

protected:
    void Start() override;
};
