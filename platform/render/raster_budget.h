#pragma once

#include <SDL.h>

#include <cstdint>
#include <optional>

namespace platform {

// How long one frame may spend making new textures (pictures rasterised, texts laid out, files read).
// Past it, whatever is not made yet is left out of that frame and made in a later one, so a scene full
// of new pictures reaches the screen over a few short frames instead of one long one. The first texture
// of a frame is always made, so every frame gets on. Unlimited unless set.
class RasterBudget {
public:
    void SetPerFrame(std::optional<double> seconds) { perFrame = seconds; }
    std::optional<double> PerFrame() const { return perFrame; }

    void BeginFrame() {
        frameStart = SDL_GetPerformanceCounter();
        madeThisFrame = false;
        missed = false;
        lifted = false;
    }
    // The rest of this frame makes all it needs.
    void LiftForThisFrame() { lifted = true; }
    bool Lifted() const { return lifted; }
    // Whether a new texture may be made now; a no marks the frame as missing something.
    bool MayMake() {
        if (!perFrame || lifted || !madeThisFrame) {
            madeThisFrame = true;
            return true;
        }
        if (TimeLeft()) return true;
        missed = true;
        return false;
    }
    // Whether this frame's time for making is not spent yet (asks nothing, marks nothing).
    bool TimeLeft() const {
        if (!perFrame || lifted) return true;
        return static_cast<double>(SDL_GetPerformanceCounter() - frameStart) / static_cast<double>(SDL_GetPerformanceFrequency()) < *perFrame;
    }
    // Something begun was left unfinished for want of time: the frame misses it.
    void Defer() { missed = true; }
    // Something was left out of this frame for want of time.
    bool Missed() const { return missed; }
    // This frame made a new texture (or was refused one).
    bool MadeAny() const { return madeThisFrame || missed; }

private:
    std::optional<double> perFrame;
    uint64_t frameStart = 0;
    bool madeThisFrame = false;
    bool missed = false;
    bool lifted = false;
};

}  // namespace platform
