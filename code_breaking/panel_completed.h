#pragma once

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/ui/controls.h"

// Shown over the puzzle after a correct guess; next opens a fresh puzzle.
class PanelCompleted : public platform::Component {
public:
    platform::Handle<platform::Button> btnNext;

protected:
    void Start() override;

private:
    void NextCallBack();
};
