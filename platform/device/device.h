#pragma once

#include <functional>

namespace platform {

// Device vibration: a game-controller rumble when one is connected, and a brief shake of the drawn frame.
class Handheld {
public:
    static void Vibrate();
    static int VibrationCount();  // since start, for tests and scripts
    // The platform layer installs what a vibration does on this machine.
    static void SetVibrator(std::function<void()> vibrator);
};

class Application {
public:
    // Asks the app to close after this frame.
    static void Quit();
    static bool QuitRequested();
    static void ResetQuit();
};

}  // namespace platform
