/*
 * Checks the mixer by calling Mix or Update directly and comparing exact samples, with clips of
 * constant or rising values so that each expected number can be worked out by hand. Voices are
 * observed in two ways: through the output, where a stopped voice still fades, and through
 * IsPlaying and PlayingCount, where it is gone at once. The source tests hand their own mixer to
 * the constructor, so no engine is needed.
 */
#include "platform/audio/mixer.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/audio/audio_source.h"

namespace platform {
namespace {

AudioClipPtr Constant(float value, size_t length) {
    auto clip = std::make_shared<AudioClip>();
    clip->samples.assign(length, value);
    return clip;
}

// A clip whose samples count up, so the output shows where playback stands.
AudioClipPtr Ramp(size_t length) {
    auto clip = std::make_shared<AudioClip>();
    for (size_t i = 0; i < length; ++i) clip->samples.push_back(static_cast<float>(i) / length);
    return clip;
}

std::vector<float> MixFrames(Mixer& mixer, int frames, int channels = 2) {
    // Prefilled with a value no mix can produce, so samples that Mix failed to overwrite would
    // show up.
    std::vector<float> out(static_cast<size_t>(frames) * channels, 99.0f);
    mixer.Mix(out.data(), frames, channels);
    return out;
}

// The mixer here never opens a device: the tests drive the mixing routine itself.
TEST(Mixer, LayeredOneShotsSumAndEndOnTheirOwn) {
    Mixer mixer;
    Mixer::VoiceId a = mixer.Play(Constant(0.25f, 100));
    Mixer::VoiceId b = mixer.Play(Constant(0.125f, 50), 0.5f);
    EXPECT_NE(a, b);
    // After 80 frames the 50-sample clip is over and the 100-sample one has 20 samples left.
    std::vector<float> out = MixFrames(mixer, 80);
    EXPECT_FLOAT_EQ(out[0], 0.25f + 0.0625f);
    EXPECT_FLOAT_EQ(out[1], out[0]);  // both channels
    // Stereo output is interleaved, so index 2 * 49 is the left channel of frame 49, the last one
    // with both clips.
    EXPECT_FLOAT_EQ(out[2 * 49], 0.25f + 0.0625f);
    EXPECT_FLOAT_EQ(out[2 * 50], 0.25f);
    EXPECT_FALSE(mixer.IsPlaying(b));
    EXPECT_TRUE(mixer.IsPlaying(a));
    out = MixFrames(mixer, 40);
    EXPECT_FLOAT_EQ(out[2 * 19], 0.25f);
    EXPECT_FLOAT_EQ(out[2 * 20], 0.0f);
    EXPECT_FALSE(mixer.IsPlaying(a));
    EXPECT_EQ(mixer.PlayingCount(), 0);
}

TEST(Mixer, OutputIsClampedToFullScale) {
    Mixer mixer;
    mixer.Play(Constant(0.8f, 10));
    mixer.Play(Constant(0.8f, 10));
    // The sum is 0.8 + 0.8 - 0.1 = 1.5, clamped to 1. Clamping after each voice would give 0.9
    // instead.
    mixer.Play(Constant(-0.1f, 10));
    std::vector<float> out = MixFrames(mixer, 4, 1);
    EXPECT_FLOAT_EQ(out[0], 1.0f);
}

TEST(Mixer, GlobalVolumeScalesAndZeroSilencesWhilePlaybackGoesOn) {
    Mixer mixer;
    Mixer::VoiceId voice = mixer.Play(Constant(0.5f, 100));
    mixer.SetVolume(0.5f);
    EXPECT_FLOAT_EQ(MixFrames(mixer, 10)[0], 0.25f);
    mixer.SetVolume(0.0f);
    for (float s : MixFrames(mixer, 10)) EXPECT_EQ(s, 0.0f);
    EXPECT_TRUE(mixer.IsPlaying(voice));
    mixer.SetVolume(3.0f);
    EXPECT_FLOAT_EQ(mixer.GetVolume(), 1.0f);
    // 10 + 10 + 80 frames use up the 100 samples, but only if the ten at zero volume counted.
    MixFrames(mixer, 80);
    EXPECT_FALSE(mixer.IsPlaying(voice));  // the silent stretch counted as played
}

TEST(Mixer, PauseSilencesAndHoldsEveryVoice) {
    Mixer mixer;
    mixer.Play(Ramp(100));
    MixFrames(mixer, 10, 1);
    mixer.SetPaused(true);
    EXPECT_TRUE(mixer.IsPaused());
    for (int i = 0; i < 5; ++i) {
        for (float s : MixFrames(mixer, 50, 1)) EXPECT_EQ(s, 0.0f);
    }
    // Update must respect the pause too: a second is 44100 samples, far past the end of this clip.
    mixer.Update(1.0f);
    mixer.SetPaused(false);
    std::vector<float> out = MixFrames(mixer, 1, 1);
    EXPECT_FLOAT_EQ(out[0], 10.0f / 100);  // resumes where it stopped
}

TEST(Mixer, LoopingVoiceWrapsUntilStoppedThenFadesOut) {
    Mixer mixer;
    Mixer::VoiceId music = mixer.Play(Ramp(8), 1.0f, true);
    std::vector<float> out = MixFrames(mixer, 20, 1);
    // Output sample n is clip sample n % 8, so 8 wraps to 0 and 19 lands on 3.
    EXPECT_FLOAT_EQ(out[8], 0.0f);
    EXPECT_FLOAT_EQ(out[9], 1.0f / 8);
    EXPECT_FLOAT_EQ(out[19], 3.0f / 8);
    EXPECT_TRUE(mixer.IsPlaying(music));

    Mixer::VoiceId tone = mixer.Play(Constant(0.5f, 100000), 1.0f, true);
    mixer.Stop(music);
    EXPECT_FALSE(mixer.IsPlaying(music));
    mixer.Stop(music);  // twice is harmless
    std::vector<float> fade = MixFrames(mixer, Mixer::kStopFadeSamples + 10, 1);
    // The ramp is never negative, so its fading remainder can only add to the tone's 0.5.
    for (size_t i = 1; i < Mixer::kStopFadeSamples; i += 64) EXPECT_GE(fade[i], 0.5f);
    EXPECT_FLOAT_EQ(fade[Mixer::kStopFadeSamples + 5], 0.5f);  // only the tone is left
    EXPECT_TRUE(mixer.IsPlaying(tone));
}

TEST(Mixer, IdsOfFinishedVoicesStayDeadWhenTheirSlotIsReused) {
    Mixer mixer;
    Mixer::VoiceId old = mixer.Play(Constant(0.1f, 1));
    // One sample long, so this mix ends the voice and frees slot 0 for the next Play.
    MixFrames(mixer, 2);
    Mixer::VoiceId fresh = mixer.Play(Constant(0.3f, 100));
    // Both ids name slot 0, but the generation goes from 1 to 2: 257 and then 513.
    EXPECT_NE(old, fresh);
    // Neither call may reach the new voice through its shared slot; the 0.3 mixed below proves it.
    mixer.Stop(old);
    mixer.SetVoiceVolume(old, 0.0f);
    EXPECT_FALSE(mixer.IsPlaying(old));
    EXPECT_TRUE(mixer.IsPlaying(fresh));
    EXPECT_FLOAT_EQ(MixFrames(mixer, 1)[0], 0.3f);
    EXPECT_EQ(mixer.Play(nullptr), 0u);
    EXPECT_EQ(mixer.Play(std::make_shared<AudioClip>()), 0u);
}

TEST(Mixer, WithEveryVoiceBusyAOneShotGivesWayBeforeMusic) {
    Mixer mixer;
    Mixer::VoiceId music = mixer.Play(Constant(0.01f, 1000), 1.0f, true);
    std::vector<Mixer::VoiceId> shots;
    // Music holds one slot and these 31 one-shots the rest, so the next Play has to evict a voice.
    for (int i = 1; i < Mixer::kMaxVoices; ++i) shots.push_back(mixer.Play(Constant(0.01f, 1000)));
    Mixer::VoiceId extra = mixer.Play(Constant(0.01f, 1000));
    EXPECT_NE(extra, 0u);
    EXPECT_TRUE(mixer.IsPlaying(music));
    EXPECT_TRUE(mixer.IsPlaying(extra));
    // Still 32: the extra sound replaced a one-shot and the music was left alone.
    EXPECT_EQ(mixer.PlayingCount(), Mixer::kMaxVoices);
}

TEST(Mixer, WithoutADeviceUpdateKeepsTime) {
    Mixer mixer;
    Mixer::VoiceId voice = mixer.Play(Constant(0.5f, AudioClip::kSampleRate / 2));  // half a second
    // Each update is about 735 samples, so 29 of them reach 21315 of the clip's 22050.
    for (int frame = 0; frame < 29; ++frame) mixer.Update(1.0f / 60);
    EXPECT_TRUE(mixer.IsPlaying(voice));
    mixer.Update(1.0f / 60);
    // Thirty updates land right on the end; one more keeps rounding from deciding the result.
    mixer.Update(1.0f / 60);
    EXPECT_FALSE(mixer.IsPlaying(voice));
}

TEST(Mixer, OpensADeviceOrRunsSilently) {
    Mixer mixer;
    bool opened = mixer.Open(true);
    // Holds whether or not the machine can open a device, so the test doesn't depend on its audio
    // setup.
    EXPECT_EQ(opened, mixer.HasDevice());
    Mixer::VoiceId voice = mixer.Play(Constant(0.1f, 100), 1.0f, true);
    EXPECT_TRUE(mixer.IsPlaying(voice));
    mixer.SetPaused(true);
    mixer.SetVolume(0.3f);
    mixer.StopAll();
    mixer.Close();
    EXPECT_FALSE(mixer.HasDevice());
}

TEST(AudioSource, PlaysItsClipAndLayersOneShots) {
    Mixer mixer;
    AudioSource source(mixer);
    EXPECT_FALSE(source.IsPlaying());
    source.Play();  // no clip: nothing
    EXPECT_FALSE(source.IsPlaying());

    source.clip = Constant(0.25f, 1000);
    source.loop = true;
    source.Play();
    source.PlayOneShot(Constant(0.5f, 10));
    source.PlayOneShot(Constant(0.5f, 10), 0.5f);
    EXPECT_TRUE(source.IsPlaying());
    // The main clip gives 0.25, the first one-shot 0.5, and the second 0.5 * 0.5 = 0.25.
    EXPECT_FLOAT_EQ(MixFrames(mixer, 1, 1)[0], 0.25f + 0.5f + 0.25f);

    source.SetVolume(0.5f);
    // The source volume halves one-shots already sounding and keeps their own scale: 0.5 * 0.5 and
    // 0.5 * 0.25.
    EXPECT_FLOAT_EQ(MixFrames(mixer, 1, 1)[0], 0.125f + 0.25f + 0.125f);

    source.Play();  // restarts rather than doubling up
    // Long enough for the replaced voice to fade out and the 10-sample one-shots to end, leaving
    // only the new voice.
    MixFrames(mixer, Mixer::kStopFadeSamples + 20, 1);
    EXPECT_FLOAT_EQ(MixFrames(mixer, 1, 1)[0], 0.125f);

    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
    MixFrames(mixer, Mixer::kStopFadeSamples + 1, 1);
    EXPECT_EQ(mixer.PlayingCount(), 0);
}

TEST(AudioSource, DestroyingASourceStopsItsSounds) {
    Mixer mixer;
    {
        AudioSource source(mixer);
        source.clip = Constant(0.25f, 1000);
        source.loop = true;
        source.Play();
        source.PlayOneShot(Constant(0.5f, 1000));
        EXPECT_EQ(mixer.PlayingCount(), 2);
    }
    // Zero without any mixing in between, because fading voices aren't counted.
    EXPECT_EQ(mixer.PlayingCount(), 0);
}

}  // namespace
}  // namespace platform
