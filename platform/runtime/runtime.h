#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/engine.h"
#include "platform/input/input.h"
#include "platform/storage/settings.h"
#include "platform/ui/ui_events.h"

namespace platform {

class Window;
class Mixer;
class DrawService;
class Rumble;

struct RuntimeOptions {
    bool headless = true;            // offscreen video and dummy audio drivers
    bool openWindow = true;          // draw frames (needed for screenshots)
    std::filesystem::path dataDir;   // empty: settings kept in memory only
    uint32_t seed = 1;
};

// The machine around one engine: the window with its drawing, the audio device, SDL's events read
// into the engine's input, interface events, vibration. The stored settings, the random source and the
// mixer are the engine's own. Any number may live in one process (tests make one per test).
class Runtime {
public:
    explicit Runtime(RuntimeOptions options);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    Engine engine;
    InputState& input = engine.input;
    UiEvents uiEvents;

    // Reads the window's events into the input state; false once the player closed the window.
    bool PollEvents();
    // One frame: interface events, then the engine's frame, then drawing.
    void Tick(double frameSeconds);
    bool SaveScreenshot(const std::string& path);
    // Keeps a copy of every drawn frame, so a screenshot shows the last one.
    void CaptureFrames(bool on);
    bool HasWindow() const { return window != nullptr; }
    Mixer& GetMixer();
    // Canvas units of a window pixel (y up), and back.
    Vec2 PixelToCanvas(Vec2 pixel) const;
    Vec2 CanvasToPixel(Vec2 canvas) const;
    void RequestQuit() { quitRequested = true; }
    bool QuitRequested() const { return quitRequested; }
    // A short shake of the drawn frame (the desktop stand-in for vibration).
    void Shake(float seconds);

private:
    void Draw();
    std::unique_ptr<Window> window;
    Mixer& mixer;
    std::unique_ptr<DrawService> drawService;
    std::unique_ptr<Rumble> rumble;
    bool quitRequested = false;
    float shakeLeft = 0;
};

}  // namespace platform
