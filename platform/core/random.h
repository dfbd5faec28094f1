#pragma once

#include <cstdint>
#include <random>

#include "platform/core/color.h"

namespace platform {

// A random source; each engine owns one, seeded for repeatable runs.
class Random {
public:
    Random();
    explicit Random(uint32_t seed) : generator(seed) {}

    void Seed(uint32_t seed) { generator.seed(seed); }
    // Uniform integer in [min, maxExclusive); min when the range is empty.
    int Range(int min, int maxExclusive);
    // Uniform float in [min, max], both ends included.
    float Range(float min, float max);
    float Value() { return Range(0.0f, 1.0f); }
    Color ColorHSV(float hueMin, float hueMax, float saturationMin = 0, float saturationMax = 1, float valueMin = 0,
                   float valueMax = 1);

private:
    std::mt19937 generator;
};

}  // namespace platform
