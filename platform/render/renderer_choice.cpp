/*
 * Sorts GL renderer names and SDL_RENDER_DRIVER values by their lower-cased text, and
 * KeepAccelerated joins the two answers; the functions share no state, so the order of calls does
 * not matter.
 */
#include "platform/render/renderer_choice.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace platform {

bool IsSoftwareRasteriser(std::string_view glRenderer) {
    // Mesa's llvmpipe and softpipe, Google's SwiftShader, Mesa's old swrast, Apple's, and Windows'
    // OpenGL 1.1 and WARP fallbacks.
    static constexpr std::string_view kNames[] = {"llvmpipe", "softpipe", "swiftshader", "software rasterizer",
                                                  "apple software renderer", "gdi generic", "microsoft basic render"};
    std::string lower(glRenderer);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // Names match anywhere in the string, since drivers add details, as in "llvmpipe (LLVM 15.0.6,
    // 256 bits)". Entries in kNames must be lower case or they can never match.
    return std::any_of(std::begin(kNames), std::end(kNames), [&](std::string_view name) { return lower.find(name) != std::string::npos; });
}

AskedRenderer AskedRendererOf(const char* sdlRenderDriver) {
    if (!sdlRenderDriver || !*sdlRenderDriver) return AskedRenderer::AppsChoice;
    std::string lower(sdlRenderDriver);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // Any other non-empty text, even a misspelt driver name, counts as a request for acceleration.
    return lower == "software" ? AskedRenderer::Software : AskedRenderer::Accelerated;
}

bool KeepAccelerated(std::string_view glRenderer, AskedRenderer asked) {
    return asked == AskedRenderer::Accelerated || !IsSoftwareRasteriser(glRenderer);
}

bool PresentInStepWithDisplay(int refreshRate) { return refreshRate > 0 && refreshRate <= 61; }

}  // namespace platform
