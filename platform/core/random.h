#pragma once

#include <cstdint>

#include "platform/core/color.h"

namespace platform {

// The app's one random source; seeded for repeatable runs.
class Random {
public:
    static void Seed(uint32_t seed);
    // Uniform integer in [min, maxExclusive); min when the range is empty.
    static int Range(int min, int maxExclusive);
    // Uniform float in [min, max], both ends included.
    static float Range(float min, float max);
    static float Value() { return Range(0.0f, 1.0f); }
    static Color ColorHSV(float hueMin, float hueMax, float saturationMin = 0, float saturationMax = 1,
                          float valueMin = 0, float valueMax = 1);
};

}  // namespace platform
