#pragma once

#include <memory>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/static_instance.h"

// The table's sounds, played on the audio source of its own object while the sound switch is on.
class SoundManager : public platform::Component {
public:
    static inline platform::StaticInstance<SoundManager> Instance;

    std::shared_ptr<platform::AudioClip> dropPiece;
    std::shared_ptr<platform::AudioClip> gameOver;

    // Once, layered over whatever is playing; nothing with the sound switch off.
    void PlaySound(const std::shared_ptr<platform::AudioClip>& clip);

protected:
    void Start() override;

private:
    platform::Handle<platform::AudioSource> audioSource;
};
