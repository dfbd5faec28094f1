/*
 * Starts and stops the music through a handle that is looked up on each call, doing nothing when
 * it yields no source.
 */
#include "falling_ball/audio_manager.h"

namespace Plummet {

void AudioManager::Start() { Instance.Replace(this); }

void AudioManager::PlayAudio() {
    if (platform::AudioSource* source = _audio.Get()) source->Play();
}

void AudioManager::StopAudio() {
    if (platform::AudioSource* source = _audio.Get()) source->Stop();
}

}  // namespace Plummet
