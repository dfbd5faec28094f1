#pragma once

#include <memory>
#include <string>
#include <vector>

namespace platform {

// A sound held in memory: mono float samples in -1..1.
struct AudioClip {
    static constexpr int kSampleRate = 44100;

    std::string name;
    std::vector<float> samples;

    float LengthSeconds() const { return static_cast<float>(samples.size()) / kSampleRate; }
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace platform
