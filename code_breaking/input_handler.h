#pragma once

#include <cstdint>

#include "code_breaking/hints.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/ui/controls.h"
#include "platform/ui/graphics.h"

// One digit wheel of the lock: an up and a down arrow around the shown digit.
class InputHandler : public platform::Component {
public:
    int32_t index = 0;
    int32_t number = code_breaking::kUnsetDigit;
    platform::Handle<platform::Button> btnUpper;
    platform::Handle<platform::Button> btnLower;
    platform::Handle<platform::Text> txtNum;

protected:
    void Start() override;

private:
    void BtnUpperCallBack();
    void BtnLowerCallBack();
    void ShowNumber();
};
