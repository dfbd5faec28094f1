#pragma once

#include "platform/audio/mixer.h"

namespace platform {

// The global volume (0..1, scaling every sound) and the global audio pause of the running app.
class AudioListener {
public:
    static void SetVolume(float volume) { Mixer::Current().SetVolume(volume); }
    static float GetVolume() { return Mixer::Current().GetVolume(); }
    static void SetPause(bool paused) { Mixer::Current().SetPaused(paused); }
    static bool IsPaused() { return Mixer::Current().IsPaused(); }
};

}  // namespace platform
