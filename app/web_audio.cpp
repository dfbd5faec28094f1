#include "app/web_audio.h"

#include <emscripten.h>

#include <algorithm>

namespace {
constexpr int kChannels = 2;
constexpr int kMostFrames = 16384;  // one post at most: a pause of a third of a second

// The page's side is in web/native_feel.js.
extern "C" void pastime_start_page_audio(int rate, int channels);  // web/audio_library.js
EM_JS(int, FramesWanted, (), { return Module['pastimeAudioWanted'] ? Module['pastimeAudioWanted']() : 0; });
EM_JS(void, PostFrames, (const float* samples, int count), { Module['pastimeAudioPost'](HEAPF32.subarray(samples >> 2, (samples >> 2) + count)); });

}  // namespace

WebAudioOutput::WebAudioOutput(platform::Mixer& m) : mixer(m) {
    mixer.UseExternalOutput();
    pastime_start_page_audio(platform::AudioClip::kSampleRate, kChannels);
}

void WebAudioOutput::Pump() {
    int frames = FramesWanted();
    if (frames <= 0) return;
    frames = std::min(frames, kMostFrames);
    buffer.resize(static_cast<size_t>(frames) * kChannels);
    mixer.Mix(buffer.data(), frames, kChannels);
    PostFrames(buffer.data(), frames * kChannels);
}
