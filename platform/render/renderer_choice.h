#pragma once

#include <string_view>

namespace platform {

// True where the name a GL driver gives its renderer (GL_RENDERER) is a rasteriser running on the
// processor: there SDL's own software renderer draws the same frames for less.
bool IsSoftwareRasteriser(std::string_view glRenderer);

// What SDL_RENDER_DRIVER asks for: nothing (the app chooses), SDL's software renderer ("software"), or
// an accelerated one by SDL's name for it ("opengl", "opengles2", ...).
enum class AskedRenderer { AppsChoice, Software, Accelerated };
AskedRenderer AskedRendererOf(const char* sdlRenderDriver);

// Whether to draw with an accelerated renderer whose GL runs on glRenderer: not on a rasteriser that
// runs on the processor, unless it was asked for by name (measurements compare the two).
bool KeepAccelerated(std::string_view glRenderer, AskedRenderer asked);

// Whether to present in step with the display (no tearing): only where it refreshes 60 times a second
// or fewer, so the desktop loop's 60 per second cap never makes a frame miss its refresh. 0: unknown.
bool PresentInStepWithDisplay(int refreshRate);

}  // namespace platform
