#pragma once

#include "platform/audio/audio_source.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/static_instance.h"

namespace Plummet {

// The background music of the falling ball; the game manager starts and stops its source.
class AudioManager : public platform::Component {
public:
    static inline platform::StaticInstance<AudioManager> Instance;

    platform::Handle<platform::AudioSource> _audio;

    // Meant to be bound to controls.
    void PlayAudio();
    void StopAudio();

protected:
    void Start() override;
};

}  // namespace Plummet
