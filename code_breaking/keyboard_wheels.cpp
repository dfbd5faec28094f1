/*
 * Turns keys into presses on the lock's buttons, leaving the numbers to the wheels. Update keeps
 * the chosen wheel's position in focused, handles the arrow, digit and Return keys in that order,
 * and last shows or hides the ring. TakesKeys and Owns answer from the same controller and its
 * wheel list.
 */
#include "code_breaking/keyboard_wheels.h"

#include <algorithm>
#include <vector>

#include "code_breaking/main_game_contoller.h"
#include "platform/core/engine.h"
#include "platform/core/scene_object.h"
#include "shell/key_navigation.h"

using namespace platform;

namespace {
// An unset wheel takes one press to show 0, then ten more go round every digit once.
constexpr int kMostTurns = 11;
}  // namespace

bool KeyboardWheels::TakesKeys() {
    MainGameContoller* controller = MainGameContoller::Instance.Get(GetEngine());
    if (!controller) return false;
    for (auto& wheel : controller->inputHandlderList)
        if (wheel.Get() && ReachableByTap(GetEngine(), wheel->btnUpper.Get())) return true;
    return false;
}

bool KeyboardWheels::Owns(const Selectable* control) const {
    MainGameContoller* controller = MainGameContoller::Instance.Get(GetEngine());
    if (!controller) return false;
    if (controller->btnSubmit.Get() == control) return true;
    for (const auto& wheel : controller->inputHandlderList)
        if (wheel.Get() && (wheel->btnUpper.Get() == control || wheel->btnLower.Get() == control)) return true;
    return false;
}

void KeyboardWheels::Update() {
    Engine& engine = GetEngine();
    MainGameContoller* controller = MainGameContoller::Instance.Get(engine);
    // TrackInput stands first so that it runs even while there is no controller. An empty wheel
    // list must leave here: last would be -1, and the clamp needs an upper bound of at least 0.
    if (!ring.TrackInput(engine) || !controller || controller->inputHandlderList.empty()) return;
    // The keyboard's focus is on a control beside the lock (Tab took it there).
    if (KeyNavigation::HoldsKeys(engine)) return ring.Hide();
    const Input& input = engine.input;
    const auto& wheels = controller->inputHandlderList;
    const int last = static_cast<int>(wheels.size()) - 1;
    focused = std::clamp(focused, 0, last);

    if (input.GetKeyDown(KeyCode::Left)) focused = std::max(focused - 1, 0);
    if (input.GetKeyDown(KeyCode::Right)) focused = std::min(focused + 1, last);
    InputHandler* wheel = wheels[static_cast<size_t>(focused)].Get();
    if (wheel && input.GetKeyDown(KeyCode::Up)) PressLikeTap(engine, wheel->btnUpper.Get());
    if (wheel && input.GetKeyDown(KeyCode::Down)) PressLikeTap(engine, wheel->btnLower.Get());
    for (int digit = 0; digit <= 9 && wheel; ++digit) {
        if (!input.GetKeyDown(DigitKey(digit))) continue;
        // Turning goes upwards only: from 7 to 3 takes six presses, through 8, 9, 0, 1, 2 and 3.
        for (int turn = 0; turn < kMostTurns && wheel->number != digit; ++turn)
            if (!PressLikeTap(engine, wheel->btnUpper.Get())) break;
        // A wheel that already shows the digit takes no press but still passes the focus on; one
        // blocked short of it keeps the focus.
        if (wheel->number == digit) focused = std::min(focused + 1, last);
        break;
    }
    if (input.GetKeyDown(KeyCode::Return)) PressLikeTap(engine, controller->btnSubmit.Get());

    // Looked up again because a digit key may have moved focused since wheel was read.
    InputHandler* shown = wheels[static_cast<size_t>(focused)].Get();
    // The ring shows where a key would turn a wheel: not under a result panel.
    if (shown && ReachableByTap(engine, shown->btnUpper.Get())) ring.Show(shown->gameObject());
    else ring.Hide();
}
