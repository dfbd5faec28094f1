/*
 * The arrows and the drag end in the same two callbacks, which step the number round 0 to 9,
 * redraw it and then tell the controller. MarkExact remembers the matched digit and the label's
 * plain colour, and ShowNumber chooses between green and plain from them on each later turn.
 */
#include "code_breaking/input_handler.h"

#include <string>

#include "code_breaking/hint_paint.h"
#include "code_breaking/main_game_contoller.h"

void InputHandler::Start() {
    if (auto* up = btnUpper.Get()) up->onClick.AddListener(this, [this] { BtnUpperCallBack(); });
    if (auto* down = btnLower.Get()) down->onClick.AddListener(this, [this] { BtnLowerCallBack(); });
}

void InputHandler::MarkExact() {
    platform::Text* label = txtNum.Get();
    if (!label) return;
    // Read only once: at a second exact guess the label may already be green, and green would then
    // be kept as the plain colour.
    if (!plainKnown) {
        plainColor = label->color;
        plainKnown = true;
    }
    exactDigit = number;
    label->color = code_breaking::ToColor(code_breaking::kExactColor);
}

void InputHandler::Turn(int direction) {
    if (direction > 0) BtnUpperCallBack();
    else if (direction < 0) BtnLowerCallBack();
}

void InputHandler::BtnUpperCallBack() {
    // An unset wheel starts at 0; 9 rolls over to 0.
    if (number == code_breaking::kUnsetDigit || number >= 9) number = -1;
    number += 1;
    ShowNumber();
}

void InputHandler::BtnLowerCallBack() {
    // An unset wheel starts at 9; 0 rolls over to 9.
    if (number <= 0) number = 10;
    number -= 1;
    ShowNumber();
}

void InputHandler::ShowNumber() {
    if (auto* label = txtNum.Get()) {
        label->text = std::to_string(number);
        if (plainKnown) label->color = number == exactDigit ? code_breaking::ToColor(code_breaking::kExactColor) : plainColor;
    }
    if (auto* controller = MainGameContoller::Instance.Get(GetEngine())) controller->InputAction();
}
