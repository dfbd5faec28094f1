#pragma once

#include <vector>

#include "platform/core/math.h"

namespace platform {

// A short motion of an object as keys of an offset from its resting place and a scale of its resting
// scale, eased smoothly between keys. Played by an Animator while a flag is set.
struct TransformKey {
    float time = 0;
    Vec3 offset{};
    Vec3 scale{1, 1, 1};
};

class TransformClip {
public:
    TransformClip() = default;
    explicit TransformClip(std::vector<TransformKey> keys, bool loop = true);

    // A hop: up by `height` and down again over `duration`, squashed flat on landing and springing back
    // (lowered as it squashes, so an object one unit high keeps its foot on the ground).
    static TransformClip Jump(float height = 0.9f, float duration = 0.6f, float squash = 0.28f);

    float Duration() const { return keys.empty() ? 0 : keys.back().time; }
    bool Loops() const { return loop; }
    // The pose at a time since the start (wrapped when looping, held at the end otherwise).
    TransformKey Sample(float time) const;

private:
    std::vector<TransformKey> keys;
    bool loop = true;
};

}  // namespace platform
