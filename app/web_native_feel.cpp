#include "app/web_native_feel.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <string>
#include <utility>

#include "platform/core/log.h"
#include "platform/device/device.h"
#include "platform/render/renderer.h"
#include "platform/ui/closable.h"
#include "shell/app_delegate.h"
#include "shell/home_call_back.h"

namespace {

NativeFeel* page = nullptr;
constexpr int kVibrateMs = 350;  // as long as the frame's shake
constexpr int kTapTickMs = 10;   // a tap's tick, just long enough to be felt

// The page's side is in web/native_feel.js.
EM_JS(void, PageVibrate, (int ms), { if (Module['pastimeVibrate']) Module['pastimeVibrate'](ms); });
EM_JS(void, PageLeave, (), { if (Module['pastimeLeave']) Module['pastimeLeave'](); });
EM_JS(void, PageKeepAwake, (int on), { if (Module['pastimeKeepAwake']) Module['pastimeKeepAwake'](!!on); });
EM_JS(void, PageSetPixelRatio, (double ratio), { if (Module['pastimeSetPixelRatio']) Module['pastimeSetPixelRatio'](ratio); });
// Deleting the old GL context would also drop every event handler on the canvas (SDL's touch and
// mouse among them), and its objects, made on the lost context, cannot be deleted on the new one:
// both are left alone while the renderer is made again.
EM_JS(void, KeepCanvasHandlers, (int on), {
  if (on) {
    Module['pastimeRemoveHandlers'] = JSEvents.removeAllHandlersOnTarget;
    JSEvents.removeAllHandlersOnTarget = function () {};
    [GL.textures, GL.buffers, GL.programs, GL.shaders, GL.framebuffers, GL.renderbuffers, GL.vaos].forEach(function (table) {
      if (table) for (var i = 0; i < table.length; i++) table[i] = null;
    });
  } else if (Module['pastimeRemoveHandlers']) {
    JSEvents.removeAllHandlersOnTarget = Module['pastimeRemoveHandlers'];
  }
});
extern "C" double pastime_device_pixel_ratio();  // web/pixel_ratio_library.js

// The canvas's size in pixels at a pixel ratio, as SDL sets it on the page's resize: its size on the
// page times the ratio (a float there), cut to whole pixels.
std::pair<int, int> CanvasPixelsAt(double ratio) {
    double w = 0, h = 0;
    emscripten_get_element_css_size("#canvas", &w, &h);
    const float r = static_cast<float>(ratio);
    return {static_cast<int>(w * r), static_cast<int>(h * r)};
}

}  // namespace

NativeFeel::NativeFeel(platform::Runtime& r) : runtime(r) {
    page = this;
    platform::Engine& engine = runtime.engine;
    // The frame still shakes (a desktop browser has nothing to vibrate); a phone's browser vibrates too,
    // only while the stored vibration switch is on, whichever game asked.
    engine.Extension<platform::Handheld>().SetVibrator([this] {
        runtime.Shake(kVibrateMs / 1000.0f);
        if (AppDelegate::SharedManager(runtime.engine).GetVibrationStatus())
            PageVibrate(kVibrateMs);
    });
    // The shell asks for a tick only while the switch is on.
    engine.Extension<platform::Handheld>().SetTicker([] { PageVibrate(kTapTickMs); });
    pixelRatio = std::make_unique<PixelRatioGovernor>(pastime_device_pixel_ratio());
}

NativeFeel::~NativeFeel() {
    runtime.engine.Extension<platform::Handheld>().SetVibrator(nullptr);
    runtime.engine.Extension<platform::Handheld>().SetTicker(nullptr);
    page = nullptr;
}

bool NativeFeel::InMenu() const { return runtime.engine.scenes.GetActiveScene().buildIndex == 0; }

bool NativeFeel::TakeBackGesture() {
    // From the menu with nothing open the gesture is the page's own: it leaves.
    if (InMenu() && !runtime.engine.scenes.IsLoading() && !platform::TopmostClosable(runtime.engine)) return false;
    backFrames = 2;
    return true;
}

void NativeFeel::SetHidden(bool on) {
    if (on && !hidden) ++runtime.engine.input.timesAway;
    hidden = on;
    // A frozen page runs no frame between saying so and stopping: the pause starts here, so the
    // frame after it counts one frame of time.
    if (on) paused = true;
}

void NativeFeel::ContextLost() {
    contextLost = true;
    contextRestored = false;
}

void NativeFeel::ContextRestored() { contextRestored = true; }

bool NativeFeel::BeginFrame() {
    if (contextLost && contextRestored) {
        contextLost = contextRestored = false;
        KeepCanvasHandlers(1);
        if (runtime.RestoreDrawing()) platform::Log::Write("Drawing context restored: textures made again");
        KeepCanvasHandlers(0);
        lastDrawnMs = -1;
    }
    bool run = !hidden && !contextLost;
    if (!run) paused = true;
    else if (paused) paused = false, resumed = true;
    return run;
}

bool NativeFeel::ResumedFromPause() { return std::exchange(resumed, false); }

void NativeFeel::AfterEvents() {
    if (backFrames == 0) return;
    // Down in one frame, up in the next, like a key pressed on the keyboard.
    if (backFrames-- == 2) runtime.input.KeyDown(platform::KeyCode::Escape);
    else runtime.input.KeyUp(platform::KeyCode::Escape);
}

void NativeFeel::AfterTick(double nowMs, bool drew) {
    platform::Engine& engine = runtime.engine;
    if (platform::Application& app = engine.Extension<platform::Application>(); app.QuitRequested()) {
        // A page has no app to close: a game's quit goes home, the menu's leaves the page.
        app.CancelQuit();
        if (!InMenu()) HomeCallBack::HomeClick(engine);
        else PageLeave();
    }
    bool playing = !InMenu();
    if (playing != awake) {
        awake = playing;
        PageKeepAwake(playing ? 1 : 0);
    }
    platform::Renderer* renderer = runtime.GetRenderer();
    bool made = renderer && renderer->Budget().MadeAny();
    // Every picture and text is made again at a new ratio: made first, a few frames' worth at a time,
    // the frame at the new size has only to draw them.
    if (comingRatio) {
        made = true;
        auto [w, h] = CanvasPixelsAt(*comingRatio);
        if (runtime.MakeTexturesForSize(w, h)) {
            PageSetPixelRatio(*comingRatio);
            comingRatio.reset();
        }
    }
    if (!drew) {
        lastDrawnMs = -1;
        return;
    }
    // The interval that ends now holds the last drawn frame's work, so it is that frame's making that
    // tells the governor to leave it out.
    if (lastDrawnMs >= 0) {
        double before = pixelRatio->Ratio();
        double ratio = pixelRatio->OnDrawnFrame(nowMs - lastDrawnMs, lastFrameMade);
        if (ratio != before) {
            platform::Log::Write("Canvas pixel ratio " + std::to_string(ratio).substr(0, 4) + (ratio < before ? ": frames are slow" : ": frames are fast again"));
            comingRatio = ratio;
        }
    }
    lastDrawnMs = nowMs;
    lastFrameMade = made;
}

// The page's calls, from web/native_feel.js.
extern "C" EMSCRIPTEN_KEEPALIVE int pastime_back() { return page && page->TakeBackGesture() ? 1 : 0; }
extern "C" EMSCRIPTEN_KEEPALIVE void pastime_page_hidden(int hidden) {
    if (page) page->SetHidden(hidden != 0);
}
extern "C" EMSCRIPTEN_KEEPALIVE void pastime_context_lost() {
    if (page) page->ContextLost();
}
extern "C" EMSCRIPTEN_KEEPALIVE void pastime_context_restored() {
    if (page) page->ContextRestored();
}
