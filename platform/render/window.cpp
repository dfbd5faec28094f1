#include "platform/render/window.h"

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/core/log.h"
#include "platform/render/renderer_choice.h"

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
    // Without a GPU device GL could only be a software rasteriser: skip GL altogether. With one, the
    // renderer string is still checked below, since a GPU device can sit beside a software GL.
    // SDL_RENDER_DRIVER in the environment still chooses, GL on the processor included (measurements
    // compare the two).
    asked = AskedRendererOf(SDL_getenv("SDL_RENDER_DRIVER"));
    // SDL turns batching off for a renderer named by SDL_RENDER_DRIVER; the app's own choice batches,
    // so a renderer asked for by name draws as it would (SDL_RENDER_BATCHING still decides).
    if (asked != AskedRenderer::AppsChoice) SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    const bool tryGl = !headless && asked != AskedRenderer::Software &&
                       (asked == AskedRenderer::Accelerated || HasGpuDevice());
    if (!tryGl) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // Made once, hidden until its renderer is chosen: a GL window from the start, so SDL's GL renderer
    // need not make the window again, and SDL's software renderer draws into the same one.
    // Everything is drawn in painter's order (the 3D pieces too, sorted far to near): a depth buffer
    // would only be cleared every frame.
    if (tryGl) SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN | (tryGl ? SDL_WINDOW_OPENGL : 0);
    window = SDL_CreateWindow("Pastime", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (!window && (flags & SDL_WINDOW_OPENGL)) {
        // No GL at all: the software renderer needs none.
        flags &= ~static_cast<Uint32>(SDL_WINDOW_OPENGL);
        window = SDL_CreateWindow("Pastime", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
    }
    if (!window) {
        Log::Write(std::string("Window failed: ") + SDL_GetError());
        Close();
        return false;
    }
    sdlRenderer = flags & SDL_WINDOW_OPENGL ? CreateAccelerated() : nullptr;
    if (!sdlRenderer) {
        // Without this SDL would show the software renderer's frames through a GL texture.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        sdlRenderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!sdlRenderer) {
        Log::Write(std::string("Window failed: no renderer: ") + SDL_GetError());
        Close();
        return false;
    }
    if (!headless) SDL_ShowWindow(window);
    SDL_SetRenderDrawBlendMode(sdlRenderer, SDL_BLENDMODE_BLEND);
    renderer = std::make_unique<Renderer>(sdlRenderer);
    ReportAskedRenderer();
    return true;
}

void Window::ReportAskedRenderer() const {
    if (asked == AskedRenderer::AppsChoice) return;
    SDL_RendererInfo info{};
    const std::string name = SDL_GetRendererInfo(sdlRenderer, &info) == 0 && info.name ? info.name : "unknown";
    const char* wanted = SDL_getenv("SDL_RENDER_DRIVER");
    if (SDL_strcasecmp(wanted, name.c_str()) == 0)
        Log::Write("Drawing with SDL's " + name + " renderer, as SDL_RENDER_DRIVER asks");
    else
        Log::Write(std::string("SDL_RENDER_DRIVER asks for ") + wanted + ", which cannot draw here: drawing with SDL's " +
                   name + " renderer");
}

SDL_Renderer* Window::CreateAccelerated() {
    SDL_DisplayMode mode{};
    int display = SDL_GetWindowDisplayIndex(window);
    int refresh = display >= 0 && SDL_GetDesktopDisplayMode(display, &mode) == 0 ? mode.refresh_rate : 0;
    Uint32 flags = SDL_RENDERER_ACCELERATED | (PresentInStepWithDisplay(refresh) ? SDL_RENDERER_PRESENTVSYNC : 0);
    SDL_Renderer* accelerated = SDL_CreateRenderer(window, -1, flags);
    if (!accelerated) return nullptr;
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(accelerated, &info);
    std::string_view name = info.name ? info.name : "";
    if (name.starts_with("opengl")) {
        // The GL renderer leaves its context current, so the driver can be asked what it runs on.
        using GetString = const unsigned char* (*)(unsigned int);
        auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
        constexpr unsigned int kGlRenderer = 0x1F01;
        const unsigned char* glRenderer = getString ? getString(kGlRenderer) : nullptr;
        std::string described = glRenderer ? reinterpret_cast<const char*>(glRenderer) : "";
        if (!KeepAccelerated(described, asked)) {
            Log::Write("Drawing with SDL's software renderer: GL runs on the processor here (" + described + ")");
            SDL_DestroyRenderer(accelerated);
            return nullptr;
        }
    }
    return accelerated;
}

bool Window::RebuildRenderer() {
    if (!window || !renderer) return false;
    const bool wasSoftware = renderer->IsSoftware();
    // Destroying it destroys every texture made on it; the caches forget theirs in Reattach.
    if (sdlRenderer) SDL_DestroyRenderer(sdlRenderer);
    sdlRenderer = !wasSoftware && (SDL_GetWindowFlags(window) & SDL_WINDOW_OPENGL) ? CreateAccelerated() : nullptr;
    if (!sdlRenderer) sdlRenderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!sdlRenderer) {
        Log::Write(std::string("Drawing stopped: the renderer could not be made again: ") + SDL_GetError());
        renderer->Reattach(nullptr);
        return false;
    }
    SDL_SetRenderDrawBlendMode(sdlRenderer, SDL_BLENDMODE_BLEND);
    renderer->Reattach(sdlRenderer);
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
