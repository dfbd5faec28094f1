#pragma once

#include <memory>
#include <optional>

#include "app/pixel_ratio_governor.h"
#include "platform/runtime/runtime.h"

// The app's side of feeling like a phone app in a browser page (the page's side is web/native_feel.js):
// the back gesture as the back key, vibration through navigator.vibrate, a lost drawing context made
// again, the game held while the page is hidden, the screen kept awake during play, and the canvas's
// pixel ratio lowered while frames are slow. One per page, around the frame loop.
class NativeFeel {
public:
    explicit NativeFeel(platform::Runtime& runtime);
    ~NativeFeel();
    NativeFeel(const NativeFeel&) = delete;
    NativeFeel& operator=(const NativeFeel&) = delete;

    // False while the page is hidden or has no drawing context: the frame is left out, so the game
    // holds still. The first frame after such a pause asks for a fresh frame time (ResumedFromPause).
    bool BeginFrame();
    bool ResumedFromPause();
    // After the window's events: the back key the page's back gesture queued.
    void AfterEvents();
    // After the frame: a quit request goes home (or leaves the page from the menu), the screen's wake
    // lock follows play, and the pixel ratio follows the time between drawn frames.
    void AfterTick(double nowMs, bool drew);

    // The page's calls (web/native_feel.js).
    bool TakeBackGesture();
    void SetHidden(bool hidden);
    void ContextLost();
    void ContextRestored();

private:
    bool InMenu() const;

    platform::Runtime& runtime;
    bool hidden = false;
    bool contextLost = false;
    bool contextRestored = false;
    bool paused = false;
    bool resumed = false;
    int backFrames = 0;  // frames the queued back key is still to be held
    bool awake = false;
    double lastDrawnMs = -1;
    bool lastFrameMade = false;  // the last drawn frame made new pictures or texts
    std::unique_ptr<PixelRatioGovernor> pixelRatio;
    std::optional<double> comingRatio;  // chosen; applied once its textures are made
};
