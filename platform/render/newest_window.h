#pragma once

#include <SDL.h>

namespace platform {

// The SDL window opened last in this process (a test's runtime or driver just made): resized by
// hand, it reaches the runtime as a player's resize does.
inline SDL_Window* NewestWindow() {
    SDL_Window* newest = nullptr;
    for (Uint32 id = 1; id < 256; ++id)
        if (SDL_Window* window = SDL_GetWindowFromID(id)) newest = window;
    return newest;
}

}  // namespace platform
