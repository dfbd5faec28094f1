#pragma once

#include <cstdint>

#include "code_breaking/hints.h"
#include "platform/core/color.h"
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

    // A judged guess found this wheel's digit in its place: the digit shows green, and only that digit
    // does; turned to another, the wheel shows its plain colour again until it comes back.
    void MarkExact();
    // Turns the wheel by one digit, up (+1) or down (-1), just as its arrow does: the drum's drag.
    void Turn(int direction);

protected:
    void Start() override;

private:
    void BtnUpperCallBack();
    void BtnLowerCallBack();
    void ShowNumber();

    int32_t exactDigit = code_breaking::kUnsetDigit;
    platform::Color plainColor;
    bool plainKnown = false;
};
