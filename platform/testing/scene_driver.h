#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/input.h"
#include "platform/runtime/runtime.h"

namespace platform {

class Text;

// Steps the real engine with a fixed frame time (1/60 s) and taps controls by name. The C++ face of
// scene tests and of --script runs.
class SceneDriver {
public:
    static constexpr double frameTime = 1.0 / 60.0;

    // registerScenes adds the build's scenes; options default to headless with a window for screenshots,
    // a fresh temporary data directory, seed 1.
    explicit SceneDriver(std::function<void(Engine&)> registerScenes, RuntimeOptions options = TestOptions());
    // Drives a runtime that someone else owns (the app under --script).
    explicit SceneDriver(Runtime& existing);
    ~SceneDriver();
    static RuntimeOptions TestOptions();

    Runtime& GetRuntime() { return *runtime; }
    Engine& GetEngine() { return runtime->engine; }

    // Loads a scene at once (as the platform does at launch).
    void LoadScene(int buildIndex);
    void LoadScene(const std::string& name);
    void Frames(int count);
    void Wait(double seconds);  // whole frames, rounded up

    // Presses and releases over the centre of the active control of that name; false when none is found.
    bool Tap(const std::string& name);
    void TapAt(Vec2 canvas);
    void Swipe(Vec2 fromCanvas, Vec2 toCanvas, double seconds);
    void HoldAt(Vec2 canvas, double seconds);
    void PressButton1();  // the right mouse button
    void Key(KeyCode key);
    void HoldAxis(float value, double seconds);

    SceneObject* Find(const std::string& name) const;
    // The text of the Text on the active object of that name (or its first Text child).
    std::optional<std::string> TextOf(const std::string& name) const;
    std::optional<Vec2> CenterOf(const std::string& name) const;
    bool Screenshot(const std::string& path);
    const std::filesystem::path& DataDir() const { return dataDir; }

    // Once the condition holds (checked before every frame) no more frames run: a stop signal ends
    // a long wait at once.
    void StopWhen(std::function<bool()> condition) { stopWhen = std::move(condition); }
    bool Stopped() const { return stopWhen && stopWhen(); }
    // Runs after every frame the driver steps.
    void AfterEachFrame(std::function<void()> observer) { afterFrame = std::move(observer); }

private:
    void PointerFrame(int button, bool down, bool up, Vec2 canvas);
    void Step();
    std::function<bool()> stopWhen;
    std::function<void()> afterFrame;
    std::unique_ptr<Runtime> ownedRuntime;
    Runtime* runtime = nullptr;
    std::filesystem::path dataDir;
    bool ownsDataDir = false;
};

}  // namespace platform
