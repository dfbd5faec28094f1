#pragma once

#include <SDL.h>

#include <array>
#include <cstdint>
#include <mutex>

#include "platform/audio/audio_clip.h"

namespace platform {

// Mixes layered voices of clips onto SDL's audio device; each engine has its own
// (engine.Extension<Mixer>(), opened by the runtime). Every call is safe from the main thread
// while the device's thread mixes. Without a device the mixer runs silently: voices still advance
// with Update, so sounds end when they would have.
class Mixer {
public:
    static constexpr int kMaxVoices = 32;
    // Samples over which a stopped voice fades out instead of clicking.
    static constexpr int kStopFadeSamples = 256;
    // 0 is never a voice.
    using VoiceId = uint32_t;

    Mixer();
    ~Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    // Opens the default device (headless: the dummy driver). On failure one log line, and false.
    bool Open(bool headless = false);
    void Close();
    bool HasDevice() const { return device != 0 || externalOutput; }
    // An output of the platform's own calls Mix from now on instead of an SDL device (the browser's
    // audio worklet); Update then leaves the voices to it.
    void UseExternalOutput() { externalOutput = true; }

    // The master ("global") volume 0..1 scales everything.
    void SetVolume(float volume);
    float GetVolume() const;
    // The global pause silences everything and holds every voice where it is.
    void SetPaused(bool paused);
    bool IsPaused() const;

    // Starts a voice; with every voice busy the one-shot nearest its end gives way.
    VoiceId Play(AudioClipPtr clip, float volume = 1.0f, bool loop = false);
    void Stop(VoiceId voice);
    void StopAll();
    void SetVoiceVolume(VoiceId voice, float volume);
    bool IsPlaying(VoiceId voice) const;
    int PlayingCount() const;

    // Advances playback by this much time when no device is open; does nothing otherwise.
    void Update(float seconds);

    // Overwrites `frames` frames of interleaved channels with the mix of all voices and advances
    // them. The device callback calls this.
    void Mix(float* out, int frames, int channels);

private:
    struct Voice {
        AudioClipPtr clip;
        size_t position = 0;
        float volume = 1.0f;
        bool loop = false;
        bool active = false;
        int fade = 0;  // > 0 while fading out after Stop
        uint32_t generation = 0;
    };

    static void Callback(void* self, Uint8* stream, int length);
    Voice* Find(VoiceId id);
    const Voice* Find(VoiceId id) const;
    static bool Advance(Voice& voice, size_t samples);

    mutable std::mutex mutex;
    std::array<Voice, kMaxVoices> voices;
    float masterVolume = 1.0f;
    bool paused = false;
    SDL_AudioDeviceID device = 0;
    int deviceChannels = 2;
    bool audioStarted = false;
    bool externalOutput = false;
    double pendingSamples = 0.0;
};

}  // namespace platform
