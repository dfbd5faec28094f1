#pragma once

#include <algorithm>

namespace platform {

// The engine's clocks. Game time is scaled by timeScale; real time is not.
struct Clock {
    double time = 0;          // game time since start, seconds
    double unscaledTime = 0;  // real time since start, seconds
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    float timeScale = 1;
    float fixedDeltaTime = 0.02f;
    double fixedTime = 0;
    int frameCount = 0;
    bool inFixedStep = false;
};

// Unity-style reads of one engine's clock (engine.time); deltaTime is the fixed step inside FixedUpdate.
class Time {
public:
    explicit Time(Clock& clock) : clock(clock) {}

    float deltaTime() const { return clock.inFixedStep ? clock.fixedDeltaTime : clock.deltaTime; }
    float unscaledDeltaTime() const { return clock.unscaledDeltaTime; }
    float fixedDeltaTime() const { return clock.fixedDeltaTime; }
    double time() const { return clock.time; }
    double unscaledTime() const { return clock.unscaledTime; }
    double realtimeSinceStartup() const { return clock.unscaledTime; }
    float timeScale() const { return clock.timeScale; }
    void SetTimeScale(float scale) { clock.timeScale = std::max(0.0f, scale); }
    int frameCount() const { return clock.frameCount; }

private:
    Clock& clock;
};

}  // namespace platform
