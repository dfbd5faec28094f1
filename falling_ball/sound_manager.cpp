/*
 * Sets the audio listener's pause and shows whichever of the two controls would reverse it.
 */
#include "falling_ball/sound_manager.h"

#include "platform/audio/audio_listener.h"
#include "platform/core/engine.h"

using platform::AudioListener;

namespace Plummet {

// The pause may already be on when the scene starts, so the controls follow its current state.
void SoundManager::Start() { Show(GetEngine().Extension<AudioListener>().IsPaused()); }

void SoundManager::Mute() {
    GetEngine().Extension<AudioListener>().SetPause(true);
    Show(true);
}

void SoundManager::UnMute() {
    GetEngine().Extension<AudioListener>().SetPause(false);
    Show(false);
}

void SoundManager::Show(bool paused) {
    if (platform::SceneObject* control = Unmute.Get()) control->SetActive(paused);
    if (platform::SceneObject* control = mute.Get()) control->SetActive(!paused);
}

}  // namespace Plummet
