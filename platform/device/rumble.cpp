#include "platform/device/rumble.h"

#include <algorithm>

namespace platform {

#ifdef __EMSCRIPTEN__
// A browser's gamepads cannot rumble through SDL, and the page vibrates the phone itself
// (navigator.vibrate), so the browser build leaves SDL's joystick support out: no controllers.
Rumble::Rumble() = default;
Rumble::~Rumble() = default;
void Rumble::Open(int) {}
void Rumble::OnEvent(const SDL_Event&) {}
void Rumble::Vibrate(float) {}
#else
Rumble::Rumble() {
    started = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (!started) return;
    for (int i = 0; i < SDL_NumJoysticks(); ++i) Open(i);
}

Rumble::~Rumble() {
    for (SDL_GameController* c : controllers) SDL_GameControllerClose(c);
    if (started) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void Rumble::Open(int deviceIndex) {
    if (!SDL_IsGameController(deviceIndex)) return;
    if (SDL_GameController* c = SDL_GameControllerOpen(deviceIndex)) controllers.push_back(c);
}

void Rumble::OnEvent(const SDL_Event& event) {
    if (event.type == SDL_CONTROLLERDEVICEADDED) Open(event.cdevice.which);
    if (event.type == SDL_CONTROLLERDEVICEREMOVED) {
        SDL_GameController* gone = SDL_GameControllerFromInstanceID(event.cdevice.which);
        if (gone) {
            std::erase(controllers, gone);
            SDL_GameControllerClose(gone);
        }
    }
}

void Rumble::Vibrate(float seconds) {
    for (SDL_GameController* c : controllers)
        SDL_GameControllerRumble(c, 0xC000, 0xC000, static_cast<Uint32>(seconds * 1000));
}
#endif

}  // namespace platform
