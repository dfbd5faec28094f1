#include "platform/audio/synth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "platform/audio/synth_track.h"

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
            // Looping: the notes still sounding at the end go on over the start, so the jump from the
            // last sample back to the first is a step like those either side of the seam.
            const float beside = std::max(std::fabs(s[1] - s[0]), std::fabs(s[s.size() - 1] - s[s.size() - 2]));
            EXPECT_LE(std::fabs(s.front() - s.back()), 2 * beside);
        } else {
            EXPECT_LT(std::fabs(s.back()), 1e-3f);
        }
    }
}

// Whatever its shape, a note's envelope comes down to exactly zero at its last sample and nothing
// follows it: a note that stopped short of zero would click where it ends, wherever in a sound that is.
TEST(SynthTrack, EveryNoteEndsAtExactlyZero) {
    struct Case {
        const char* name;
        float held;
        Envelope envelope;
    };
    const Case cases[] = {
        {"plucked, gone before its release", 0.22f, {0.003f, 0.12f, 0.0f, 0.05f}},
        {"held pad at its sustain", 1.9f, {0.25f, 1.2f, 0.6f, 0.45f}},
        {"let go during its attack", 0.01f, {0.03f, 0.4f, 0.5f, 0.35f}},
        {"the shortest release", 0.02f, {0.0004f, 0.003f, 0.0f, 0.0f}},
    };
    constexpr float kStart = 0.1f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SynthTrack track(3.0f, false);
        track.AddNote(kStart, c.held, c.envelope, 1.0f, [](float) { return 1.0f; });
        const std::vector<float> s = track.Finish("note", 1.0f)->samples;
        const auto last = static_cast<size_t>(kStart * SynthTrack::kRate) + static_cast<size_t>(c.held * SynthTrack::kRate) +
                          std::max<size_t>(1, static_cast<size_t>(c.envelope.release * SynthTrack::kRate)) - 1;
        ASSERT_LT(last + 1, s.size());
        EXPECT_EQ(s[last], 0.0f);
        EXPECT_GT(s[last - 1], 0.0f) << "still sounding a sample before";
        EXPECT_TRUE(std::all_of(s.begin() + static_cast<std::ptrdiff_t>(last), s.end(), [](float x) { return x == 0.0f; }));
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
