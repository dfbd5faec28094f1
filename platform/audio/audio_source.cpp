#include "platform/audio/audio_source.h"

#include <algorithm>

namespace platform {

AudioSource::AudioSource() : mixer(&Mixer::Current()) {}

AudioSource::AudioSource(Mixer& m) : mixer(&m) {}

AudioSource::~AudioSource() { Stop(); }

void AudioSource::Play() {
    if (main) mixer->Stop(main);
    main = mixer->Play(clip, volume, loop);
}

void AudioSource::Stop() {
    if (main) mixer->Stop(main);
    main = 0;
    for (const OneShot& shot : oneShots) mixer->Stop(shot.voice);
    oneShots.clear();
}

void AudioSource::PlayOneShot(const AudioClipPtr& oneShot, float volumeScale) {
    std::erase_if(oneShots, [&](const OneShot& shot) { return !mixer->IsPlaying(shot.voice); });
    float scale = std::clamp(volumeScale, 0.0f, 1.0f);
    if (Mixer::VoiceId voice = mixer->Play(oneShot, volume * scale, false)) oneShots.push_back({voice, scale});
}

bool AudioSource::IsPlaying() const { return main != 0 && mixer->IsPlaying(main); }

void AudioSource::SetVolume(float v) {
    volume = std::clamp(v, 0.0f, 1.0f);
    if (main) mixer->SetVoiceVolume(main, volume);
    for (const OneShot& shot : oneShots) mixer->SetVoiceVolume(shot.voice, volume * shot.scale);
}

}  // namespace platform
