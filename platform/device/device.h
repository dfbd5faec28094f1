#pragma once

#include <functional>

namespace platform {

// Device vibration of one engine's run (GetEngine().Extension<Handheld>()): a game-controller rumble
// when one is connected, and a brief shake of the drawn frame.
class Handheld {
public:
    void Vibrate();
    int VibrationCount() const { return vibrations; }  // since start, for tests and scripts
    // The platform layer installs what a vibration does on this machine.
    void SetVibrator(std::function<void()> newVibrator) { vibrator = std::move(newVibrator); }

    // A very short haptic tick under the finger (a tap), far shorter than a vibration and with no
    // shake of the frame; the platform layer installs what it does.
    void Tick();
    int TickCount() const { return ticks; }  // since start, for tests
    void SetTicker(std::function<void()> newTicker) { ticker = std::move(newTicker); }

private:
    std::function<void()> vibrator;
    std::function<void()> ticker;
    int vibrations = 0;
    int ticks = 0;
};

// The app's own life (GetEngine().Extension<Application>()).
class Application {
public:
    // Asks the app to close after this frame.
    void Quit() { quit = true; }
    bool QuitRequested() const { return quit; }
    // Takes a quit request back (a monkey run goes on instead of closing).
    void CancelQuit() { quit = false; }

private:
    bool quit = false;
};

}  // namespace platform
