#pragma once

#include <string>

#include "platform/core/math.h"

namespace platform {

enum class KeyCode { Escape, Left, Right, A, D, Space, Return, Up, Down, W, S };
inline constexpr int kKeyCount = 11;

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
    bool keyHeld[kKeyCount] = {};
    bool keyDown[kKeyCount] = {};
    bool keyUp[kKeyCount] = {};
    float axis = 0;
    int screenWidth = 1080;
    int screenHeight = 1920;

private:
    float scriptedAxis = 0;
    bool hasScriptedAxis = false;
};

// Unity-style reads of the running app's input.
class Input {
public:
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vec3 mousePosition();
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    // "Horizontal" is the only axis.
    static float GetAxis(const std::string& name);

    static InputState& State();
};

class Screen {
public:
    static int width();
    static int height();
};

}  // namespace platform
