#pragma once

#include <string_view>

namespace platform {

// True where the name a GL driver gives its renderer (GL_RENDERER) is a rasteriser running on the
// processor: there SDL's own software renderer draws the same frames for less.
bool IsSoftwareRasteriser(std::string_view glRenderer);

// Whether to present in step with the display (no tearing): only where it refreshes 60 times a second
// or fewer, so the desktop loop's 60 per second cap never makes a frame miss its refresh. 0: unknown.
bool PresentInStepWithDisplay(int refreshRate);

}  // namespace platform
