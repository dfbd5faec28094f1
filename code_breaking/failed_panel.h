#pragma once

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/ui/controls.h"

// Shown when the attempts run out: one more attempt for a rewarded advertisement, or a fresh puzzle.
class FailedPanel : public platform::Component {
public:
    platform::Handle<platform::Button> addPlay;
    platform::Handle<platform::Button> tryAgain;

protected:
    void Start() override;

private:
    void Btn_TryAgainCallBack();
    void Btn_AddPlayCallBack();
    void _adViewCallBack(bool success);
};
