#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/frame_pacing.h"
#include "platform/core/input.h"
#include "platform/core/settings.h"
#include "platform/render/text_cache.h"
#include "platform/ui/picture.h"
#include "platform/ui/ui_events.h"

union SDL_Event;
struct SDL_Rect;

namespace platform {

class Window;
class Renderer;
struct FramePixels;
struct FrameState;
class Mixer;
class DrawService;
class Rumble;

struct RuntimeOptions {
    bool headless = true;            // offscreen video and dummy audio drivers
    bool openWindow = true;          // draw frames (needed for screenshots)
    std::filesystem::path dataDir;   // empty: settings kept in memory only
    uint32_t seed = 1;
    int windowWidth = 540;           // window points
    int windowHeight = 960;
    int drawEvery = 1;               // draw one frame in this many (long random runs draw a sample)
    bool audioDevice = true;         // false: an output of the platform's own feeds the mixer (the browser's)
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
    // Draws and presents only frames whose picture changed (or that a layer asked for, or after the
    // window was resized or uncovered); interactive windowed runs. Off: every frame is drawn.
    void DrawOnlyChanges(bool on) { drawOnlyChanges = on; }
    // Decorative loops (a pulsing button, a breathing prompt) come to rest once nobody has touched the
    // app and nothing but decoration has moved for this many seconds, or while its window is hidden or
    // out of focus, and wake with the next input; an idle screen then stops drawing. 0 (scripted and
    // headless runs) never rests them.
    void RestWhenIdle(double seconds) { restAfter = seconds; }
    // Where the window keeps its pixels between frames (SDL's software renderer), a frame redraws and
    // presents only the areas whose draws changed; off, every drawn frame is drawn whole.
    void DrawChangedAreasOnly(bool on) { changedAreasOnly = on; }
    // Frames drawn and presented so far (one whose changes all lie hidden is on the window already).
    uint64_t DrawnFrames() const { return drawnFrames; }
    // How long a frame may spend making new pictures and texts (none: no limit, the default). Past
    // it the frame is not drawn and the rest are made in the next frames, which come at once, so a
    // picture full of new things comes up after a few short frames instead of one long one; the window
    // shows the last frame meanwhile. For real-time loops: a scripted run draws every frame.
    void LimitNewTexturesPerFrame(std::optional<double> seconds);
    // Makes, in that time, the textures the last frame's picture needs in a window of this many pixels;
    // true once all are made. Asked frame after frame before the window changes to that size (a
    // browser's pixel ratio), the first frame at the new size then only draws.
    bool MakeTexturesForSize(int pixelWidth, int pixelHeight);
    // Window pixels the last drawn frame drew (the whole window, or the areas that changed).
    long long LastDrawnPixels() const { return lastDrawnPixels; }
    // What the last frame did, with its input and drawing.
    FrameActivity LastActivity() const;
    // Blocks until an event arrives or the next frame is due (see IdleWait); for the desktop loop,
    // never inside a frame.
    void WaitForNextFrame();
    // While the window is minimised or hidden the game holds: the desktop loop leaves its frames out
    // and waits for the window to come back (WaitWhileHeld); the frame after counts one frame of game
    // time, however long the hold was, so nothing happens in a game that nobody saw.
    bool Held() const { return held; }
    void WaitWhileHeld();
    bool SaveScreenshot(const std::string& path);
    // The texts the last drawn frame showed, with the pixel size each was drawn at (none without a window).
    std::vector<TextRequest> LastFrameTexts() const;
    // Keeps a copy of every drawn frame, so a screenshot shows the last one.
    void CaptureFrames(bool on);
    // The last frame kept while capturing; null without a window.
    const FramePixels* LastFrame() const;
    bool HasWindow() const { return window != nullptr; }
    // What draws the window, for measures and tests; null without a window.
    Renderer* GetRenderer();
    Mixer& GetMixer();
    // Canvas units of a window pixel (y up), and back.
    Vec2 PixelToCanvas(Vec2 pixel) const;
    Vec2 CanvasToPixel(Vec2 canvas) const;
    void RequestQuit() { quitRequested = true; }
    bool QuitRequested() const { return quitRequested; }
    // A short shake of the drawn frame (the desktop stand-in for vibration).
    void Shake(float seconds);
    bool IsShaking() const { return shakeLeft > 0; }
    // Makes the renderer again after the browser restored a lost drawing context, and draws the next
    // frame whatever it shows. False when no renderer could be made.
    bool RestoreDrawing();

private:
    Lifetime lifetime;  // owns the engine listeners of this runtime
    void Draw();
    // Builds the frame's picture and decides what to draw of it (see Decide).
    void DrawPicture();
    // Draws the decided frame, whole or area by area.
    void DrawFrame(const FrameState& state, bool areasOnly, bool world);
    // Plays the last picture into the caches only, making what the frame's time allows; true when
    // nothing was left.
    bool MakePictureTextures();
    // The draws of the frame about to be drawn, 3D pieces first, as the window comparison sees them.
    void MarkFrame(bool world);
    // Input and window events that tell whether anyone is watching.
    void NoteAttention(const SDL_Event& event);
    // The canvas area the window shows, for layout and presses.
    void SyncCanvasArea();
    std::unique_ptr<Window> window;
    Mixer& mixer;
    std::unique_ptr<DrawService> drawService;
    std::unique_ptr<Rumble> rumble;
    bool quitRequested = false;
    float shakeLeft = 0;
    int drawEvery = 1;
    long framesSinceDraw = 0;
    bool drawOnlyChanges = false;
    bool windowDirty = true;  // resized or uncovered: draw the next frame whatever it shows
    bool eventsRead = false;
    double restAfter = 0;
    double lastAttentionAt = 0;  // unscaled engine time of the last input, or of anything but decoration moving
    bool away = false;       // the window is hidden or lost the focus
    bool held = false;       // the window is minimised or hidden
    bool heldSinceLastFrame = false;  // the next frame counts one frame of time
    bool pictureChanged = false;
    uint64_t lastSignature = 0;
    uint64_t drawnFrames = 0;
    static constexpr int kMostFramesLeftUndrawn = 8;
    int framesLeftUndrawn = 0;  // in a row, for want of time to make their pictures
    long long lastDrawnPixels = 0;
    Picture picture;
    bool changedAreasOnly = true;
    bool marksValid = false;  // lastMarks describe what the window shows
    PixelBox marksSize;       // the window they were drawn in
    std::vector<DrawMark> marks, lastMarks;
    std::vector<PixelBox> areaBoxes;
    std::vector<SDL_Rect> areas;
};

}  // namespace platform
