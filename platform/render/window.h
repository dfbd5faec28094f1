#pragma once

#include <SDL.h>

#include <memory>

#include "platform/render/renderer.h"
#include "platform/render/renderer_choice.h"

namespace platform {

// The app's one window and its renderer: resizable, portrait, high-DPI aware.
class Window {
public:
    static constexpr int kDefaultWidth = 540;
    static constexpr int kDefaultHeight = 960;

    Window() = default;
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Headless picks SDL's offscreen video and dummy audio drivers and the software renderer.
    // On failure writes one log line and returns false.
    bool Open(bool headless, int width = kDefaultWidth, int height = kDefaultHeight);
    void Close();
    bool IsOpen() const { return window != nullptr; }

    SDL_Window* Handle() const { return window; }
    Renderer& GetRenderer() { return *renderer; }

    // The drawable size in pixels (larger than the window size on high-DPI screens).
    int PixelWidth() const;
    int PixelHeight() const;
    // The window size in screen points, the units of mouse events.
    int PointWidth() const;
    int PointHeight() const;
    // Mouse and touch positions in points to pixels.
    SDL_FPoint PointsToPixels(float x, float y) const;
    void SetSize(int width, int height);
    // Makes the SDL renderer again, the same kind as before, and moves the drawing onto it: after a
    // browser lost and restored the drawing context, everything made on the old one is gone. False
    // (and one log line) when no renderer could be made; nothing is drawn then.
    bool RebuildRenderer();

private:
    // An accelerated renderer that draws on real graphics hardware (or on whatever GL there is, when
    // SDL_RENDER_DRIVER asks for it), or null.
    SDL_Renderer* CreateAccelerated();
    // Says which renderer draws when SDL_RENDER_DRIVER asked for one, so a measurement knows.
    void ReportAskedRenderer() const;

    SDL_Window* window = nullptr;
    SDL_Renderer* sdlRenderer = nullptr;
    std::unique_ptr<Renderer> renderer;
    bool videoStarted = false;
    AskedRenderer asked = AskedRenderer::AppsChoice;
};

}  // namespace platform
