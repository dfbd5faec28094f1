/*
 * Tests the sounds in three ways: the level, length and ends of clips made whole, the equality of
 * clips made piece by piece with those, and their registration as resources. The whole clips serve
 * as the reference for the other ways of making them.
 */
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
        // Full scale is 1, so a higher peak would not fit. The lower bounds on peak and mean
        // square fail a clip that is silent or nearly so: 1e-4 is an RMS level of 0.01.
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
            // A sound that does not loop simply stops here, so its last sample is itself the size
            // of the jump to silence.
            EXPECT_LT(std::fabs(s.back()), 1e-3f);
        }
    }
}

TEST(Synth, PiecemealSynthesisMakesTheSameSoundsAsMakingThemWhole) {
    auto whole = SynthesiseClips();
    SoundSynthesis synthesis;
    // A few pieces first, then one sound asked for out of turn, then the rest piece by piece.
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(synthesis.Step());
    AudioClipPtr music = synthesis.Clip("music-loop");
    ASSERT_TRUE(music);
    // Samples are compared exactly, so neither the piece boundaries nor the order of requests may
    // alter a sound.
    EXPECT_EQ(music->samples, whole["music-loop"]->samples);
    // Asking for one sound completes that sound alone; the others still lack pieces.
    EXPECT_FALSE(synthesis.Done());
    // The limit turns a Step() that never returns false into a failure instead of a hang.
    int steps = 0;
    while (synthesis.Step()) ASSERT_LT(++steps, 1000);
    EXPECT_TRUE(synthesis.Done());
    EXPECT_EQ(synthesis.Names().size(), whole.size());
    for (const std::string& name : synthesis.Names()) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(whole.count(name));
        EXPECT_EQ(synthesis.Clip(name)->samples, whole[name]->samples);
    }
    EXPECT_EQ(synthesis.Clip("no-such-sound"), nullptr);
}

TEST(Synth, RegisteredSoundsAreMadeOnFirstLoadAndKeepAClipAlreadyThere) {
    Resources resources;
    auto own = std::make_shared<AudioClip>(AudioClip{"mine", {0.5f}});
    resources.Register<AudioClip>("win", own);
    RegisterSynthesisedSounds(resources);
    // Pointer equality shows that registration left the earlier clip in place.
    EXPECT_EQ(resources.Load<AudioClip>("win"), own);
    EXPECT_TRUE(resources.Contains("piece-drop"));
    auto drop = resources.Load<AudioClip>("piece-drop");
    ASSERT_TRUE(drop);
    EXPECT_EQ(drop->samples, SynthesiseDrop()->samples);
    EXPECT_EQ(resources.Load<AudioClip>("piece-drop"), drop);  // made once, then kept
}

}  // namespace
}  // namespace platform
