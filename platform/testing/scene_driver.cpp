/*
 * Turns taps, swipes, holds, keys and waits into input events and ticks of a fixed length, so a
 * scene plays by frame count. Each stepped frame opens an input frame, feeds in at most one
 * pointer or key event and goes through Step, which ticks the runtime and then calls the observer.
 * The runtime is either built and owned here, together with a data directory removed at the end,
 * or borrowed from the caller. Frames, pointer events and keys check the stop condition before
 * they start.
 */
#include "platform/testing/scene_driver.h"

#include <unistd.h>

#include <atomic>
#include <cmath>

#include "platform/core/engine.h"
#include "platform/ui/graphics.h"
#include "platform/ui/rect_transform.h"

namespace platform {

namespace fs = std::filesystem;

namespace {
// A span of driven time is held to an hour of frames: beyond that (or not a number) it would only
// overflow the frame count.
double Capped(double seconds) {
    // A comparison with a NaN is false, so a NaN takes the cap too. The cap makes 216000 frames;
    // negative spans pass through and are handled by the callers.
    constexpr double maxSeconds = 3600;
    return seconds < maxSeconds ? seconds : maxSeconds;
}
}  // namespace

RuntimeOptions SceneDriver::TestOptions() {
    static std::atomic<int> counter{0};
    RuntimeOptions options;
    options.headless = true;
    options.openWindow = true;
    options.seed = 1;
    // The process id keeps test programs running side by side apart, the counter keeps drivers
    // within one process apart.
    options.dataDir = fs::temp_directory_path() /
                      ("pastime-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    return options;
}

SceneDriver::SceneDriver(std::function<void(Engine&)> registerScenes, RuntimeOptions options) {
    dataDir = options.dataDir;
    // A directory named in the options is taken over: it is emptied now and deleted by the
    // destructor, so it must not hold anything worth keeping.
    ownsDataDir = !dataDir.empty();
    if (ownsDataDir) {
        std::error_code error;
        fs::remove_all(dataDir, error);
    }
    // Built only after the directory is cleared, so that it starts without files from an earlier
    // run.
    ownedRuntime = std::make_unique<Runtime>(options);
    runtime = ownedRuntime.get();
    runtime->CaptureFrames(true);
    if (registerScenes) registerScenes(runtime->engine);
}

// The data directory stays empty and unowned here, so the destructor leaves the borrowed runtime's
// files alone.
SceneDriver::SceneDriver(Runtime& existing) : runtime(&existing) { runtime->CaptureFrames(true); }

SceneDriver::~SceneDriver() {
    // The runtime goes first, so that its directory still exists while it shuts down.
    ownedRuntime.reset();
    if (ownsDataDir) {
        // With an error code a failed removal does not throw, which must not happen in a
        // destructor.
        std::error_code error;
        fs::remove_all(dataDir, error);
    }
}

void SceneDriver::LoadScene(int buildIndex) {
    runtime->engine.scenes.LoadScene(buildIndex);
    // Carries out the queued load now, so objects can be looked up before the first frame.
    runtime->engine.scenes.ApplyPendingLoad();
}

void SceneDriver::LoadScene(const std::string& name) {
    runtime->engine.scenes.LoadScene(name);
    runtime->engine.scenes.ApplyPendingLoad();
}

void SceneDriver::Frames(int count) {
    for (int i = 0; i < count && !Stopped(); ++i) {
        runtime->input.BeginFrame();
        Step();
    }
}

void SceneDriver::Step() {
    runtime->Tick(frameTime);
    if (afterFrame) afterFrame();
}

// The small deduction keeps rounding errors from adding a frame to a whole number: 0.5 s gives 30
// frames, while 0.51 s is 30.6 and gives 31.
void SceneDriver::Wait(double seconds) { Frames(static_cast<int>(std::ceil(Capped(seconds) / frameTime - 1e-6))); }

void SceneDriver::PointerFrame(int button, bool down, bool up, Vec2 canvas) {
    if (Stopped()) return;
    runtime->input.BeginFrame();
    Vec2 pixel = runtime->CanvasToPixel(canvas);
    // Down wins over up, and with neither the frame is a plain move.
    if (down) runtime->input.PointerDown(button, pixel);
    else if (up) runtime->input.PointerUp(button, pixel);
    else runtime->input.PointerMove(pixel);
    Step();
}

SceneObject* SceneDriver::Find(const std::string& name) const { return runtime->engine.Find(name); }

std::optional<Vec2> SceneDriver::CenterOf(const std::string& name) const {
    SceneObject* object = Find(name);
    if (!object) return std::nullopt;
    auto* rect = dynamic_cast<RectTransform*>(object->transform());
    if (!rect) return std::nullopt;
    return rect->WorldRect().Center();
}

bool SceneDriver::Tap(const std::string& name) {
    auto center = CenterOf(name);
    if (!center) return false;
    // The result true means that a centre was found and tapped, not that the control reacted.
    TapAt(*center);
    return true;
}

void SceneDriver::TapAt(Vec2 canvas) {
    // Press and release go into separate frames, so the game sees the pointer down for one tick.
    PointerFrame(0, true, false, canvas);
    PointerFrame(0, false, true, canvas);
}

void SceneDriver::PressButton1() {
    Vec2 middle{540, 960};
    PointerFrame(1, true, false, middle);
    PointerFrame(1, false, true, middle);
}

void SceneDriver::Swipe(Vec2 from, Vec2 to, double seconds) {
    // At least one move, which also keeps the division below from being by zero. For 0.11 s there
    // are 7 moves, 9 frames with press and release.
    int frames = std::max(1, static_cast<int>(std::ceil(Capped(seconds) / frameTime)));
    PointerFrame(0, true, false, from);
    for (int i = 1; i <= frames; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(frames);
        PointerFrame(0, false, false, from + (to - from) * t);
    }
    PointerFrame(0, false, true, to);
}

void SceneDriver::HoldAt(Vec2 canvas, double seconds) {
    int frames = std::max(1, static_cast<int>(std::ceil(Capped(seconds) / frameTime)));
    PointerFrame(0, true, false, canvas);
    // Starts at 1 because the press is the first held frame: 0.11 s gives the press, 6 still moves
    // and then the release.
    for (int i = 1; i < frames; ++i) PointerFrame(0, false, false, canvas);
    PointerFrame(0, false, true, canvas);
}

void SceneDriver::Key(KeyCode key) {
    // Checked once for both halves, so a key that went down also comes up when the stop condition
    // turns true in between.
    if (Stopped()) return;
    runtime->input.BeginFrame();
    runtime->input.KeyDown(key);
    Step();
    runtime->input.BeginFrame();
    runtime->input.KeyUp(key);
    Step();
}

void SceneDriver::HoldAxis(float value, double seconds) {
    runtime->input.SetAxisTarget(value);
    Wait(seconds);
    // Without this the axis would go on steering during the actions that follow.
    runtime->input.ClearAxisTarget();
}

std::optional<std::string> SceneDriver::TextOf(const std::string& name) const {
    SceneObject* object = Find(name);
    if (!object) return std::nullopt;
    Text* text = object->GetComponent<Text>();
    if (!text) text = object->GetComponentInChildren<Text>();
    if (!text) return std::nullopt;
    return text->text;
}

bool SceneDriver::Screenshot(const std::string& path) { return runtime->SaveScreenshot(path); }

}  // namespace platform
