#include "platform/render/window.h"

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/core/log.h"

namespace platform {

namespace {
// A GPU shows itself as a DRM device; without one, Mesa's GL would be llvmpipe. Browsers always
// draw through WebGL.
bool HasGpuDevice() {
#if defined(__linux__) && !defined(__EMSCRIPTEN__)
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", error)) {
        if (entry.path().filename().string().rfind("renderD", 0) == 0) return true;
    }
    return false;
#else
    return true;
#endif
}
}  // namespace

Window::~Window() { Close(); }

bool Window::Open(bool headless, int width, int height) {
    if (window) return true;
    if (headless) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Write(std::string("Window failed: SDL video did not start: ") + SDL_GetError());
        return false;
    }
    videoStarted = true;
    // Without a screen, SDL would otherwise put a GL context (and all of Mesa) behind the window surface.
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver && (std::string_view(driver) == "offscreen" || std::string_view(driver) == "dummy")) headless = true;
    // Where GL could only be a software rasteriser, SDL's own software renderer starts and draws faster.
    if (headless || !HasGpuDevice()) {
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    }
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (headless ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN);
    window = SDL_CreateWindow("Pastime", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (!window) {
        Log::Write(std::string("Window failed: ") + SDL_GetError());
        Close();
        return false;
    }
    sdlRenderer = headless ? nullptr : SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!sdlRenderer) sdlRenderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!sdlRenderer) {
        Log::Write(std::string("Window failed: no renderer: ") + SDL_GetError());
        Close();
        return false;
    }
    SDL_SetRenderDrawBlendMode(sdlRenderer, SDL_BLENDMODE_BLEND);
    renderer = std::make_unique<Renderer>(sdlRenderer);
    return true;
}

void Window::Close() {
    renderer.reset();
    if (sdlRenderer) SDL_DestroyRenderer(sdlRenderer);
    sdlRenderer = nullptr;
    if (window) SDL_DestroyWindow(window);
    window = nullptr;
    if (videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    videoStarted = false;
}

int Window::PixelWidth() const {
    int w = 0, h = 0;
    if (sdlRenderer) SDL_GetRendererOutputSize(sdlRenderer, &w, &h);
    return w;
}

int Window::PixelHeight() const {
    int w = 0, h = 0;
    if (sdlRenderer) SDL_GetRendererOutputSize(sdlRenderer, &w, &h);
    return h;
}

int Window::PointWidth() const {
    int w = 0, h = 0;
    if (window) SDL_GetWindowSize(window, &w, &h);
    return w;
}

int Window::PointHeight() const {
    int w = 0, h = 0;
    if (window) SDL_GetWindowSize(window, &w, &h);
    return h;
}

SDL_FPoint Window::PointsToPixels(float x, float y) const {
    int pw = PointWidth(), ph = PointHeight();
    if (pw <= 0 || ph <= 0) return {x, y};
    return {x * PixelWidth() / pw, y * PixelHeight() / ph};
}

void Window::SetSize(int width, int height) {
    if (!window) return;
    SDL_SetWindowSize(window, width, height);
    if (renderer) renderer->UpdateOutputSize();
}

}  // namespace platform
