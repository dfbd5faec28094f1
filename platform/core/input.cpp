/*
 * Turns pointer and key events into per-frame state: held flags last from press to release, while
 * the down and up flags mark changes since the last BeginFrame. BeginFrame therefore has to run
 * before a frame's events are fed in, or it wipes them, and UpdateAxis after them to follow the
 * current keys.
 */
#include "platform/core/input.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {
int Index(KeyCode key) { return static_cast<int>(key); }
// How fast the horizontal axis follows the keys, in units per second (about 0.33 s to full).
constexpr float axisSensitivity = 3.0f;
}  // namespace

void InputState::BeginFrame() {
    std::fill(std::begin(wentDown), std::end(wentDown), false);
    std::fill(std::begin(wentUp), std::end(wentUp), false);
    std::fill(std::begin(keyDown), std::end(keyDown), false);
    std::fill(std::begin(keyUp), std::end(keyUp), false);
}

void InputState::PointerDown(int button, Vec2 pixel) {
    if (button < 0 || button > 2) return;
    position = pixel;
    // A repeated press while held raises no second flag. A press and release between two
    // BeginFrame calls leaves both flags set.
    if (!held[button]) wentDown[button] = true;
    held[button] = true;
}

void InputState::PointerUp(int button, Vec2 pixel) {
    if (button < 0 || button > 2) return;
    position = pixel;
    if (held[button]) wentUp[button] = true;
    held[button] = false;
}

void InputState::PointerMove(Vec2 pixel) { position = pixel; }

void InputState::KeyDown(KeyCode key) {
    if (!keyHeld[Index(key)]) keyDown[Index(key)] = true;
    keyHeld[Index(key)] = true;
}

void InputState::KeyUp(KeyCode key) {
    if (keyHeld[Index(key)]) keyUp[Index(key)] = true;
    keyHeld[Index(key)] = false;
}

void InputState::UpdateAxis(float deltaTime) {
    float target = 0;
    if (hasScriptedAxis) {
        target = std::clamp(scriptedAxis, -1.0f, 1.0f);
    } else {
        if (keyHeld[Index(KeyCode::Left)] || keyHeld[Index(KeyCode::A)]) target -= 1;
        if (keyHeld[Index(KeyCode::Right)] || keyHeld[Index(KeyCode::D)]) target += 1;
    }
    // Reversing snaps through zero, as players expect from a keyboard axis.
    if (target != 0 && axis != 0 && (target > 0) != (axis > 0)) axis = 0;
    float step = axisSensitivity * deltaTime;
    // Landing exactly on the target avoids overshoot. At 60 frames a second a step is 0.05, so 0
    // to 1 takes about 20 frames.
    if (std::fabs(target - axis) <= step) axis = target;
    else axis += target > axis ? step : -step;
}

}  // namespace platform
