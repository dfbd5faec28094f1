/*
 * Draws numbers and colours from one generator, so each draw changes those that follow.
 */
#include "platform/core/random.h"

namespace platform {

Random::Random() : generator(std::random_device{}()) {}

int Random::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    // The distribution includes its upper end, hence the minus one: Range(0, 3) gives 0, 1 or 2.
    return std::uniform_int_distribution<int>(min, maxExclusive - 1)(generator);
}

float Random::Range(float min, float max) {
    if (max <= min) return min;
    // Draw from the closed range: 2^24 + 1 evenly spaced steps, so both ends can come out.
    constexpr uint32_t steps = 1u << 24;
    uint32_t k = std::uniform_int_distribution<uint32_t>(0, steps)(generator);
    // A float holds every whole number up to 2^24 exactly, so the fraction reaches exactly 1.
    return min + (max - min) * (static_cast<float>(k) / static_cast<float>(steps));
}

Color Random::ColorHSV(float hueMin, float hueMax, float saturationMin, float saturationMax, float valueMin,
                       float valueMax) {
    float h = Range(hueMin, hueMax);
    float s = Range(saturationMin, saturationMax);
    float v = Range(valueMin, valueMax);
    return Color::FromHSV(h, s, v);
}

}  // namespace platform
