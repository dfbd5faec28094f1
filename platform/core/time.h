#pragma once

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

// Reads the clock of the running engine.
class Time {
public:
    static float deltaTime();
    static float unscaledDeltaTime();
    static float fixedDeltaTime();
    static double time();
    static double unscaledTime();
    static double realtimeSinceStartup() { return unscaledTime(); }
    static float timeScale();
    static void SetTimeScale(float scale);
    static int frameCount();
};

}  // namespace platform
