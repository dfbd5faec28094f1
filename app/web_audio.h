#pragma once

#include <vector>

#include "platform/audio/mixer.h"

// The browser's sound: the mixer's output handed to an AudioWorklet (web/native_feel.js) a little
// ahead of time from every frame, in place of SDL's ScriptProcessorNode, which browsers deprecate.
class WebAudioOutput {
public:
    explicit WebAudioOutput(platform::Mixer& mixer);
    // Mixes what the worklet will want before the next frame and posts it.
    void Pump();

private:
    platform::Mixer& mixer;
    std::vector<float> buffer;
};
