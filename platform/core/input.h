#pragma once

#include <cstdint>
#include <string>

#include "platform/core/math.h"

namespace platform {

// The digit keys follow each other in order, so Digit0 + d names digit d. Tab with Shift held is a
// key of its own (ShiftTab), as focus moves the other way on it.
enum class KeyCode { Escape, Left, Right, A, D, Space, Return, Up, Down, W, S,
                     Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9, Tab, ShiftTab };
inline constexpr int kKeyCodeCount = 23;
inline constexpr KeyCode DigitKey(int digit) { return static_cast<KeyCode>(static_cast<int>(KeyCode::Digit0) + digit); }

// The frame's input: the primary pointer (left mouse button or a touch) and pointer button 1 (right mouse
// button), keys, the smoothed horizontal axis. Fed by SDL events or by a script; positions are window
// pixels with y upwards.
class InputState {
public:
    void BeginFrame();  // clears the went-down / went-up flags
    void PointerDown(int button, Vec2 pixel);
    void PointerUp(int button, Vec2 pixel);
    void PointerMove(Vec2 pixel);
    void KeyDown(KeyCode key);
    void KeyUp(KeyCode key);
    // Raw horizontal direction -1..1 (from keys or a script); the axis eases toward it.
    void SetAxisTarget(float value) { scriptedAxis = value; hasScriptedAxis = true; }
    void ClearAxisTarget() { hasScriptedAxis = false; }
    void UpdateAxis(float deltaTime);
    void SetScreenSize(int width, int height) { screenWidth = width; screenHeight = height; }

    bool held[3] = {};
    bool wentDown[3] = {};
    bool wentUp[3] = {};
    Vec2 position;
    bool keyHeld[kKeyCodeCount] = {};
    bool keyDown[kKeyCodeCount] = {};
    bool keyUp[kKeyCodeCount] = {};
    float axis = 0;
    int screenWidth = 1080;
    int screenHeight = 1920;
    // How often the window lost the focus or was hidden (the page hidden in the browser); a game that
    // runs against the clock compares it with the count it last saw and holds.
    uint32_t timesAway = 0;

private:
    float scriptedAxis = 0;
    bool hasScriptedAxis = false;
};

// The frame's input with Unity-style reads; each engine has its own (engine.input).
class Input : public InputState {
public:
    bool GetMouseButton(int button) const { return button >= 0 && button < 3 && held[button]; }
    bool GetMouseButtonDown(int button) const { return button >= 0 && button < 3 && wentDown[button]; }
    bool GetMouseButtonUp(int button) const { return button >= 0 && button < 3 && wentUp[button]; }
    Vec3 mousePosition() const { return {position.x, position.y, 0}; }
    bool GetKey(KeyCode key) const { return keyHeld[static_cast<int>(key)]; }
    bool GetKeyDown(KeyCode key) const { return keyDown[static_cast<int>(key)]; }
    bool GetKeyUp(KeyCode key) const { return keyUp[static_cast<int>(key)]; }
    // "Horizontal" is the only axis.
    float GetAxis(const std::string& name) const { return name == "Horizontal" ? axis : 0.0f; }
};

}  // namespace platform
