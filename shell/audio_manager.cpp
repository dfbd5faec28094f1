#include "shell/audio_manager.h"

#include "platform/core/engine.h"
#include "platform/resources/resources.h"

using namespace platform;

AudioManager* AudioManager::Instance() {
    if (!_instance) {
        AudioManager* found = FindObjectOfType<AudioManager>();
        if (!found) found = CreateObject("AudioManager")->AddComponent<AudioManager>();
        _instance.Replace(found);
    }
    return _instance.Get();
}

void AudioManager::Awake() {
    // Every copy takes the place; none removes itself.
    _instance.Replace(this);
    audioSource = GetComponent<AudioSource>();
    audios = Resources::Load<Audios>("Audios01");
    DontDestroyOnLoad(gameObject());
}

void AudioManager::PlaySFX(const AudioClipPtr& clip) {
    AudioSource* source = audioSource.Get();
    if (source && clip) source->PlayOneShot(clip);
}

void PlayClickSound() {
    AudioManager* manager = AudioManager::Instance();
    manager->PlaySFX(AudioManager::audios ? AudioManager::audios->btnClick : nullptr);
}
