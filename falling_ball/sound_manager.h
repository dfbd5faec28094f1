#pragma once

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/scene_object.h"

namespace Plummet {

// The mute switch of the falling ball: two controls over the app-wide audio pause, which outlives
// the scene (a mute pressed here silences the whole app until unmuted).
class SoundManager : public platform::Component {
public:
    platform::Handle<platform::SceneObject> mute;    // shown while sound plays
    platform::Handle<platform::SceneObject> Unmute;  // shown while sound is paused

    // Meant for the `mute` and `Unmute` controls.
    void Mute();
    void UnMute();

protected:
    void Start() override;

private:
    void Show(bool paused);
};

}  // namespace Plummet
