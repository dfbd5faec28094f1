#pragma once

#include <SDL.h>

#include <vector>

namespace platform {

// The game controllers that are plugged in; a vibration rumbles each of them.
class Rumble {
public:
    Rumble();
    ~Rumble();
    Rumble(const Rumble&) = delete;
    Rumble& operator=(const Rumble&) = delete;

    // Keeps the list current from the window's events.
    void OnEvent(const SDL_Event& event);
    void Vibrate(float seconds);
    size_t ControllerCount() const { return controllers.size(); }

private:
    void Open(int deviceIndex);
#ifndef __EMSCRIPTEN__
    bool started = false;  // the browser build has no game controller subsystem to start
#endif
    std::vector<SDL_GameController*> controllers;
};

}  // namespace platform
