#pragma once

#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/audio/mixer.h"
#include "platform/core/component.h"

namespace platform {

// Something that makes sounds: its own clip started and stopped, and one-shots layered over it.
// The mixer must outlive it (the engine's mixer does); destroying a source stops its sounds.
class AudioSource : public Component {
public:
    // Plays on its engine's mixer.
    AudioSource() = default;
    explicit AudioSource(Mixer& mixer);
    ~AudioSource();
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;

    AudioClipPtr clip;
    bool loop = false;

    // Starts `clip` from its beginning (restarting it if it is playing).
    void Play();
    // Stops `clip` and every one-shot of this source.
    void Stop();
    // Plays a clip once over whatever this source is playing; volumeScale multiplies the source volume.
    void PlayOneShot(const AudioClipPtr& oneShot, float volumeScale = 1.0f);
    // Whether the clip started with Play is still sounding.
    bool IsPlaying() const;
    bool isPlaying() const { return IsPlaying(); }

    void SetVolume(float volume);
    float GetVolume() const { return volume; }

private:
    Mixer& GetMixer();

    struct OneShot {
        Mixer::VoiceId voice;
        float scale;
    };

    Mixer* mixer = nullptr;  // found on first use: a component meets its engine only once attached
    Mixer::VoiceId main = 0;
    std::vector<OneShot> oneShots;
    float volume = 1.0f;
};

}  // namespace platform
