#include "platform/device/device.h"

namespace platform {

namespace {
int vibrations = 0;
bool quit = false;
std::function<void()>& Vibrator() {
    static std::function<void()> vibrator;
    return vibrator;
}
}  // namespace

void Handheld::Vibrate() {
    ++vibrations;
    if (Vibrator()) Vibrator()();
}

int Handheld::VibrationCount() { return vibrations; }

void Handheld::SetVibrator(std::function<void()> vibrator) { Vibrator() = std::move(vibrator); }

void Application::Quit() { quit = true; }
bool Application::QuitRequested() { return quit; }
void Application::ResetQuit() { quit = false; }

}  // namespace platform
