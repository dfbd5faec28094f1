/*
 * Mixes notes into a buffer of float samples and hands it over as an AudioClip. Each AddNote adds
 * its source, shaped by an Envelope and a gain, onto what is already there, so notes may overlap
 * and come in any order. Finish comes last, as it moves the buffer out of the track.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/audio_clip.h"

namespace platform {

// Linear attack, exponential decay towards the sustain level while held, then a linear release.
struct Envelope {
    float attack = 0.005f;
    float decay = 0.1f;
    float sustain = 0.0f;
    float release = 0.02f;
};

// Samples of a sound; a looping track writes past its end onto its start, so tails cross the seam.
class SynthTrack {
public:
    static constexpr float kRate = static_cast<float>(AudioClip::kSampleRate);
    static constexpr float kSecondsPerSample = 1.0f / kRate;

    SynthTrack(float seconds, bool wraps) : samples(static_cast<size_t>(seconds * kRate), 0.0f), wrap(wraps) {}

    template <class Source>
    void AddNote(float startSeconds, float heldSeconds, const Envelope& env, float gain, Source&& source) {
        const size_t start = static_cast<size_t>(startSeconds * kRate);
        const size_t held = static_cast<size_t>(heldSeconds * kRate);
        // At least one sample, so the divisions below are never by zero and a release has a sample
        // on which to reach zero.
        const size_t attack = std::max<size_t>(1, static_cast<size_t>(env.attack * kRate));
        const size_t release = std::max<size_t>(1, static_cast<size_t>(env.release * kRate));
        // Each sample keeps this share of the distance to the sustain level: after `decay` seconds
        // about 37% is left.
        const float decayFactor = env.decay > 0 ? std::exp(-1.0f / (env.decay * kRate)) : 0.0f;
        float level = 0.0f, decaying = 1.0f, releaseFrom = 0.0f;
        for (size_t i = 0; i < held + release; ++i) {
            if (i < held) {
                if (i < attack) {
                    level = static_cast<float>(i + 1) / attack;
                } else {
                    decaying = env.sustain + (decaying - env.sustain) * decayFactor;
                    level = decaying;
                }
                // Kept so that a note let go during its attack fades from the level it had
                // reached.
                releaseFrom = level;
            } else {
                // With a release of 4 samples the factors are 0.75, 0.5, 0.25 and 0.
                level = releaseFrom * (1.0f - static_cast<float>(i - held + 1) / release);
            }
            size_t at = start + i;
            if (at >= samples.size()) {
                if (!wrap) break;
                at %= samples.size();
            }
            samples[at] += gain * level * source(static_cast<float>(i) * kSecondsPerSample);
        }
    }

    AudioClipPtr Finish(const std::string& name, float peak) {
        float highest = 0.0f;
        for (float s : samples) highest = std::max(highest, std::fabs(s));
        // A silent track has no peak to divide by and stays as it is.
        float scale = highest > 0 ? peak / highest : 1.0f;
        for (float& s : samples) s *= scale;
        auto clip = std::make_shared<AudioClip>();
        clip->name = name;
        clip->samples = std::move(samples);
        return clip;
    }

private:
    std::vector<float> samples;
    bool wrap;
};

}  // namespace platform
