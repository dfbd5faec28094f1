#pragma once

#include <string_view>

namespace platform {

// True where the name a GL driver gives its renderer (GL_RENDERER) is a rasteriser running on the
// processor: there SDL's own software renderer draws the same frames for less.
bool IsSoftwareRasteriser(std::string_view glRenderer);

// Whether to present in step with the display: only where that keeps to 60 frames a second or fewer,
// so the display and the desktop loop's cap never both pace the frames. refreshRate 0: unknown.
bool PresentInStepWithDisplay(int refreshRate);

}  // namespace platform
