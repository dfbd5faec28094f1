#pragma once

#include <cstdint>
#include <random>
#include <set>
#include <string>

#include "platform/testing/scene_driver.h"

namespace platform {

class Selectable;

// What a monkey run did.
struct MonkeyReport {
    long events = 0;
    long frames = 0;
    std::set<std::string> scenes;        // every scene that was active after a frame
    int advertisementsShown = 0;
    int backKeys = 0;
    int quitsHeldBack = 0;               // quit requests turned into a return to scene 0
    std::set<std::string> controlsTapped;
    uint32_t seed = 0;
    std::string failure;                 // empty when nothing failed

    // One line: the counts above.
    std::string Summary() const;
};

// Plays random input at the driver's fixed frame: taps on random reachable controls and on random
// points, swipes, holds, the horizontal axis, keys (back among them) and waits. A game asking the app
// to quit is held back and scene 0 is loaded instead, so the run carries on through every scene.
class Monkey {
public:
    Monkey(SceneDriver& driver, uint32_t seed);

    // Plays up to count events; stops early when the driver is stopped or an event threw.
    MonkeyReport Play(long count);

private:
    void PlayOne();
    void OnFrame();
    Selectable* RandomReachableControl();
    Vec2 RandomPoint();
    float Uniform(float low, float high);

    SceneDriver& driver;
    std::mt19937 random;
    MonkeyReport report;
    bool advertisementShowing = false;
    bool quitAsked = false;
};

}  // namespace platform
