/*
 * Keeps the voice ids that a mixer hands out, one for the main clip and a list for one-shots, and
 * turns volume changes and stops into calls on them. Ids of ended voices may linger, because the
 * mixer ignores them.
 */
#include "platform/audio/audio_source.h"

#include <algorithm>

#include "platform/core/engine.h"

namespace platform {

AudioSource::AudioSource(Mixer& m) : mixer(&m) {}

AudioSource::~AudioSource() { Stop(); }

Mixer& AudioSource::GetMixer() {
    if (!mixer) mixer = &GetEngine().Extension<Mixer>();
    return *mixer;
}

void AudioSource::Play() {
    Mixer& m = GetMixer();
    if (main) m.Stop(main);
    main = m.Play(clip, volume, loop);
}

void AudioSource::Stop() {
    if (!mixer) return;  // never played
    // The old voice fades out while a restart from Play already sounds in another voice.
    if (main) mixer->Stop(main);
    main = 0;
    for (const OneShot& shot : oneShots) mixer->Stop(shot.voice);
    oneShots.clear();
}

void AudioSource::PlayOneShot(const AudioClipPtr& oneShot, float volumeScale) {
    Mixer& m = GetMixer();
    // Ended one-shots leave the list here, so it doesn't grow with every shot.
    std::erase_if(oneShots, [&](const OneShot& shot) { return !m.IsPlaying(shot.voice); });
    float scale = std::clamp(volumeScale, 0.0f, 1.0f);
    if (Mixer::VoiceId voice = m.Play(oneShot, volume * scale, false)) oneShots.push_back({voice, scale});
}

bool AudioSource::IsPlaying() const { return main != 0 && mixer && mixer->IsPlaying(main); }

void AudioSource::SetVolume(float v) {
    volume = std::clamp(v, 0.0f, 1.0f);
    if (!mixer) return;
    if (main) mixer->SetVoiceVolume(main, volume);
    for (const OneShot& shot : oneShots) mixer->SetVoiceVolume(shot.voice, volume * shot.scale);
}

}  // namespace platform
