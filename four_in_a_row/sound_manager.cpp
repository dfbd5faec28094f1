/*
 * Plays one-shot clips through the AudioSource found in Start, and stays silent while sound is off
 * or the source or clip is null.
 */
#include "four_in_a_row/sound_manager.h"

#include "shell/app_delegate.h"

using namespace platform;

void SoundManager::Start() {
    Instance.KeepFirstDestroySecond(this);
    audioSource = GetComponent<AudioSource>();
}

void SoundManager::PlaySound(const std::shared_ptr<AudioClip>& clip) {
    if (!AppDelegate::SharedManager(GetEngine()).GetSoundStatus()) return;
    AudioSource* source = audioSource.Get();
    if (source && clip) source->PlayOneShot(clip);
}
