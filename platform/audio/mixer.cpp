/*
 * Plays clips through a fixed array of voices, which either the output's thread moves on through
 * Mix or, with no output, the main loop through Update. Play fills a slot and returns an id made
 * of slot and generation; later calls look that id up with Find, which rejects ids whose voice has
 * ended. Stopping only starts a fade, and the slot is freed by whichever of Mix or Update finishes
 * it. One mutex guards the voices, volume and pause.
 */
#include "platform/audio/mixer.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "platform/core/log.h"

namespace platform {

namespace {
// An id holds slot + 1 in its low 8 bits and the slot's generation in the upper 24: slot 0 in
// generation 2 gives 2 * 256 + 1 = 513.
constexpr uint32_t kSlotBits = 8;
constexpr uint32_t kSlotMask = (1u << kSlotBits) - 1;
static_assert(Mixer::kMaxVoices <= static_cast<int>(kSlotMask));
}  // namespace

Mixer::Mixer() = default;

Mixer::~Mixer() { Close(); }

bool Mixer::Open(bool headless) {
#ifdef __EMSCRIPTEN__
    // The page's own output plays the mix (UseExternalOutput): the browser build has no SDL audio.
    (void)headless;
    return false;
#else
    if (device) return true;
    if (headless) SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    // Still set after a device failed to open, so another Open goes straight to the device.
    if (!audioStarted) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            Log::Write(std::string("Sound is off: SDL audio did not start: ") + SDL_GetError());
            return false;
        }
        audioStarted = true;
    }
    SDL_AudioSpec want{};
    want.freq = AudioClip::kSampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    // The dummy driver sleeps a buffer's length between calls, and closing waits out that sleep: nobody
    // hears it, so a short buffer lets a headless run end without the wait.
    const char* driver = SDL_GetCurrentAudioDriver();
    // At 44100 Hz, 64 samples last about 1.5 ms and 1024 about 23 ms.
    want.samples = driver && std::string_view(driver) == "dummy" ? 64 : 1024;
    want.callback = &Mixer::Callback;
    want.userdata = this;
    SDL_AudioSpec have{};
    // No changes allowed: SDL converts to whatever the hardware wants.
    device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (!device) {
        // SDL's audio stays started until Close: stopping it joins SDL's device-watching thread (ALSA's
        // wakes every 100 ms), which would hold up the first frame.
        Log::Write(std::string("Sound is off: no audio device: ") + SDL_GetError());
        return false;
    }
    // Must be set before the device is unpaused below, because the callback divides by it.
    deviceChannels = have.channels;
    SDL_PauseAudioDevice(device, 0);
    return true;
#endif
}

void Mixer::Close() {
#ifndef __EMSCRIPTEN__
    // Done without holding the mutex: closing waits for a running callback, and that callback
    // needs the mutex in Mix.
    if (device) SDL_CloseAudioDevice(device);
    if (audioStarted) SDL_QuitSubSystem(SDL_INIT_AUDIO);
#endif
    device = 0;
    audioStarted = false;
}

void Mixer::Callback(void* self, Uint8* stream, int length) {
    auto* mixer = static_cast<Mixer*>(self);
    // The length is in bytes: 8192 bytes of stereo floats are 8192 / 4 / 2 = 1024 frames.
    int frames = length / static_cast<int>(sizeof(float)) / mixer->deviceChannels;
    mixer->Mix(reinterpret_cast<float*>(stream), frames, mixer->deviceChannels);
}

void Mixer::SetVolume(float volume) {
    std::lock_guard lock(mutex);
    masterVolume = std::clamp(volume, 0.0f, 1.0f);
}

float Mixer::GetVolume() const {
    std::lock_guard lock(mutex);
    return masterVolume;
}

void Mixer::SetPaused(bool on) {
    std::lock_guard lock(mutex);
    paused = on;
}

bool Mixer::IsPaused() const {
    std::lock_guard lock(mutex);
    return paused;
}

// The caller must hold the mutex, and may use the pointer only while it does.
Mixer::Voice* Mixer::Find(VoiceId id) {
    // Low bits of 0 wrap round to a huge slot number, which the range check then rejects.
    uint32_t slot = (id & kSlotMask) - 1;
    if (id == 0 || slot >= static_cast<uint32_t>(kMaxVoices)) return nullptr;
    Voice& v = voices[slot];
    // A fading voice counts as gone, so a second Stop can't restart its fade.
    return v.active && v.fade == 0 && v.generation == (id >> kSlotBits) ? &v : nullptr;
}

const Mixer::Voice* Mixer::Find(VoiceId id) const { return const_cast<Mixer*>(this)->Find(id); }

Mixer::VoiceId Mixer::Play(AudioClipPtr clip, float volume, bool loop) {
    if (!clip || clip->samples.empty()) return 0;
    std::lock_guard lock(mutex);
    int chosen = -1;
    for (int i = 0; i < kMaxVoices && chosen < 0; ++i) {
        if (!voices[i].active) chosen = i;
    }
    if (chosen < 0) {
        // Prefer cutting a sound that is fading or nearly over to cutting music.
        size_t best = 0;
        for (int i = 0; i < kMaxVoices; ++i) {
            const Voice& v = voices[i];
            // Fading voices go first, then the one-shot with the most samples played: position 900
            // (rank 901) goes before 300 (rank 301). Loops rank 0 and are never picked here.
            size_t rank = v.fade > 0 ? SIZE_MAX : v.loop ? 0 : v.position + 1;
            if (rank > best) best = rank, chosen = i;
        }
        // Reached when every voice is a loop and none is fading: slot 0 gives way.
        if (chosen < 0) chosen = 0;
    }
    Voice& v = voices[chosen];
    // The generation wraps within 24 bits and skips 0. Raising it on each reuse is what makes the
    // slot's earlier ids stale.
    uint32_t generation = (v.generation + 1) & (0xFFFFFFFFu >> kSlotBits);
    v = Voice{std::move(clip), 0, std::clamp(volume, 0.0f, 1.0f), loop, true, 0, generation == 0 ? 1 : generation};
    return v.generation << kSlotBits | static_cast<uint32_t>(chosen + 1);
}

void Mixer::Stop(VoiceId id) {
    std::lock_guard lock(mutex);
    if (Voice* v = Find(id)) v->fade = kStopFadeSamples;
}

void Mixer::StopAll() {
    std::lock_guard lock(mutex);
    for (Voice& v : voices) {
        if (v.active && v.fade == 0) v.fade = kStopFadeSamples;
    }
}

void Mixer::SetVoiceVolume(VoiceId id, float volume) {
    std::lock_guard lock(mutex);
    if (Voice* v = Find(id)) v->volume = std::clamp(volume, 0.0f, 1.0f);
}

bool Mixer::IsPlaying(VoiceId id) const {
    std::lock_guard lock(mutex);
    return Find(id) != nullptr;
}

int Mixer::PlayingCount() const {
    std::lock_guard lock(mutex);
    return static_cast<int>(std::count_if(voices.begin(), voices.end(), [](const Voice& v) { return v.active && v.fade == 0; }));
}

bool Mixer::Advance(Voice& v, size_t samples) {
    if (v.fade > 0) {
        // A fade that would end within this step simply ends.
        if (samples >= static_cast<size_t>(v.fade)) return false;
        v.fade -= static_cast<int>(samples);
    }
    size_t length = v.clip->samples.size();
    v.position += samples;
    if (v.position < length) return true;
    if (!v.loop) return false;
    // A single step may span several loops: position 25 in a clip of 8 becomes 1.
    v.position %= length;
    return true;
}

void Mixer::Update(float seconds) {
    std::lock_guard lock(mutex);
    // Written as a negated comparison so that NaN is turned away along with zero and negative
    // times.
    if (device || externalOutput || paused || !(seconds > 0.0f)) return;
    // The fraction of a sample carries over: 1/64 s is 689.0625 samples, so 689 are played and
    // 0.0625 waits for later calls.
    pendingSamples += static_cast<double>(seconds) * AudioClip::kSampleRate;
    auto whole = static_cast<size_t>(pendingSamples);
    pendingSamples -= static_cast<double>(whole);
    for (Voice& v : voices) {
        if (v.active && !Advance(v, whole)) v = Voice{nullptr, 0, 1.0f, false, false, 0, v.generation};
    }
}

void Mixer::Mix(float* out, int frames, int channels) {
    if (!out || frames <= 0 || channels <= 0) return;
    // Cleared before the pause check, so a paused mixer hands out silence and not stale buffer
    // contents.
    std::fill(out, out + static_cast<size_t>(frames) * channels, 0.0f);
    std::lock_guard lock(mutex);
    if (paused) return;
    for (Voice& v : voices) {
        if (!v.active) continue;
        const float* samples = v.clip->samples.data();
        const size_t length = v.clip->samples.size();
        const float gain = v.volume * masterVolume;
        bool alive = true;
        for (int f = 0; f < frames && alive; ++f) {
            float g = gain;
            if (v.fade > 0) {
                // The gain steps down from 256/256 to 1/256, and the voice ends after that last
                // sample.
                g *= static_cast<float>(v.fade) / kStopFadeSamples;
                alive = --v.fade > 0;
            }
            float s = samples[v.position] * g;
            float* frame = out + static_cast<size_t>(f) * channels;
            for (int c = 0; c < channels; ++c) frame[c] += s;
            if (++v.position >= length) {
                if (v.loop) {
                    v.position = 0;
                } else {
                    alive = false;
                }
            }
        }
        // Lets go of the clip but keeps the generation, without which the next Play could repeat
        // an old id.
        if (!alive) v = Voice{nullptr, 0, 1.0f, false, false, 0, v.generation};
    }
    // Clamped only once all voices are summed, so that a negative sample can still offset loud
    // ones.
    for (size_t i = 0, n = static_cast<size_t>(frames) * channels; i < n; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

}  // namespace platform
