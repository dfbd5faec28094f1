#include "platform/audio/synth.h"

#include <gtest/gtest.h>

#include <cmath>

namespace platform {
namespace {

TEST(Synth, MakesEveryNamedClipWithinFullScale) {
    auto clips = SynthesiseClips();
    const char* names[] = {"btn-click", "piece-drop", "game-over", "win", "music-loop"};
    EXPECT_EQ(clips.size(), std::size(names));
    for (const char* name : names) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(clips.count(name));
        const AudioClip& clip = *clips[name];
        EXPECT_EQ(clip.name, name);
        ASSERT_FALSE(clip.samples.empty());
        float peak = 0;
        double energy = 0;
        for (float s : clip.samples) {
            ASSERT_TRUE(std::isfinite(s));
            peak = std::max(peak, std::fabs(s));
            energy += s * s;
        }
        EXPECT_LE(peak, 1.0f);
        EXPECT_GT(peak, 0.3f);
        EXPECT_GT(energy / clip.samples.size(), 1e-4);
    }
    EXPECT_LT(clips["btn-click"]->LengthSeconds(), 0.1f);
    EXPECT_GT(clips["music-loop"]->LengthSeconds(), 4.0f);
}

TEST(Synth, SoundsStartAndEndWithoutAClick) {
    auto clips = SynthesiseClips();
    for (const auto& [name, clip] : clips) {
        SCOPED_TRACE(name);
        const auto& s = clip->samples;
        EXPECT_LT(std::fabs(s.front()), 0.05f);
        if (name == "music-loop") {
            // Looping: the jump from the last sample back to the first is no bigger than a usual step.
            float biggestStep = 0;
            for (size_t i = 1; i < s.size(); ++i) biggestStep = std::max(biggestStep, std::fabs(s[i] - s[i - 1]));
            EXPECT_LE(std::fabs(s.front() - s.back()), biggestStep);
        } else {
            EXPECT_LT(std::fabs(s.back()), 1e-3f);
        }
    }
}

}  // namespace
}  // namespace platform
