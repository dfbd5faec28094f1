/*
 * Looks up the button, source and clip once in Awake and plays the clip at each click; without a
 * source or a clip the click stays silent.
 */
#include "shell/button_click_sound.h"

#include "platform/core/engine.h"
#include "platform/resources/resources.h"

using namespace platform;

void ButtonClickSound::Awake() {
    btn = GetComponent<Button>();
    audioSource = GetComponent<AudioSource>();
    if (!audioClip) audioClip = GetEngine().resources.Load<AudioClip>("btn-click");
    if (Button* button = btn.Get()) {
        button->onClick.AddListener(this, [this] { ClickCallBack(); });
    }
}

void ButtonClickSound::ClickCallBack() {
    AudioSource* source = audioSource.Get();
    if (source && audioClip) source->PlayOneShot(audioClip);
}
