#pragma once

#include "platform/audio/mixer.h"
#include "platform/core/engine.h"

namespace platform {

// The global volume (0..1, scaling every sound) and the global audio pause of one engine's run:
// GetEngine().Extension<AudioListener>().
class AudioListener {
public:
    explicit AudioListener(Engine& engine) : mixer(engine.Extension<Mixer>()) {}

    void SetVolume(float volume) { mixer.SetVolume(volume); }
    float GetVolume() const { return mixer.GetVolume(); }
    void SetPause(bool paused) { mixer.SetPaused(paused); }
    bool IsPaused() const { return mixer.IsPaused(); }

private:
    Mixer& mixer;
};

}  // namespace platform
