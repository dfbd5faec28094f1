/*
 * Finds or makes the app's click player and plays through it. PlayClickSound calls Instance, which
 * may bring a new manager to life; its Awake registers it, keeps its AudioSource and loads the
 * shared record.
 */
#include "shell/audio_manager.h"

#include "platform/core/engine.h"
#include "platform/resources/resources.h"

using namespace platform;

AudioManager* AudioManager::Instance(Engine& engine) {
    if (!_instance.Get(engine)) {
        AudioManager* found = engine.FindObjectOfType<AudioManager>();
        if (!found) found = engine.CreateObject("AudioManager")->AddComponent<AudioManager>();
        _instance.Replace(found);
    }
    return _instance.Get(engine);
}

void AudioManager::Awake() {
    // Every copy takes the place; none removes itself.
    _instance.Replace(this);
    audioSource = GetComponent<AudioSource>();
    ThisLaunch(GetEngine()).audios = GetEngine().resources.Load<Audios>("Audios01");
    DontDestroyOnLoad(gameObject());
}

void AudioManager::PlaySFX(const AudioClipPtr& clip) {
    AudioSource* source = audioSource.Get();
    if (source && clip) source->PlayOneShot(clip);
}

void PlayClickSound(Engine& engine) {
    AudioManager* manager = AudioManager::Instance(engine);
    const std::shared_ptr<Audios>& audios = AudioManager::ThisLaunch(engine).audios;
    // A missing record becomes a null clip, which PlaySFX ignores, so the click is silent instead
    // of dereferencing null.
    manager->PlaySFX(audios ? audios->btnClick : nullptr);
}
