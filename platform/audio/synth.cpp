/*
 * Computes the platform's sound effects and a music loop from sines, triangles and noise. Each
 * sound is a recipe: a name, a length and a list of pieces that add notes to one SynthTrack, which
 * is finished into a clip after the last piece. A recipe can be rendered in one go, or piece by
 * piece through SoundSynthesis, which spreads the work over many calls. Resources are served from
 * one SoundSynthesis shared by the process, and asking it for a clip completes whatever pieces of
 * that sound remain.
 */
#include "platform/audio/synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "platform/audio/synth_track.h"
#include "platform/resources/resources.h"

namespace platform {

namespace {

constexpr int kTableSize = 4096;  // a power of two, for wrapping by mask
constexpr float kSecondsPerSample = SynthTrack::kSecondsPerSample;

// A sine table: phases in turns (0..1); the synthesis calls it millions of times at start-up.
std::array<float, kTableSize + 1> MakeSineTable() {
    // The extra entry closes the circle, so interpolating from the last index, 4095, can read its
    // neighbour without wrapping.
    std::array<float, kTableSize + 1> t{};
    for (int i = 0; i <= kTableSize; ++i) t[i] = static_cast<float>(std::sin(2.0 * std::numbers::pi * i / kTableSize));
    return t;
}

// Filled during static initialisation, so no sound may be synthesised from another source file's
// global initialiser, which could run first.
const std::array<float, kTableSize + 1> kSineTable = MakeSineTable();

// Phases are never negative here, so truncation stands in for floor.
float Sine(float phase) {
    const auto& table = kSineTable;
    // Interpolates between neighbouring entries. Phases above one turn are fine, as the mask drops
    // whole turns: 1.25 gives 5120, masked to 1024, a quarter turn, where the sine is 1. Callers
    // rely on this when they multiply a phase for a harmonic.
    float x = phase * kTableSize;
    int whole = static_cast<int>(x);
    float f = x - static_cast<float>(whole);
    int i = whole & (kTableSize - 1);
    return table[i] + (table[i + 1] - table[i]) * f;
}

float Triangle(float phase) {
    float p = phase - static_cast<float>(static_cast<int>(phase));
    // Starts at its peak: phase 0 gives 1, 0.25 gives 0, 0.5 gives -1, and 0.75 is back at 0.
    return 4.0f * std::fabs(p - 0.5f) - 1.0f;
}

// Equal temperament around A at 440 Hz: note 69 gives 440, note 81 an octave higher gives 880, and
// each semitone multiplies by the twelfth root of two.
float NoteHz(int midi) { return 440.0f * std::pow(2.0f, (midi - 69) / 12.0f); }

// Deterministic white noise.
struct Noise {
    // The fixed seed gives each new Noise the same sequence, so a sound comes out the same on each
    // rendering.
    uint32_t state = 0x1234567u;
    float operator()() {
        state = state * 1664525u + 1013904223u;
        // Keeps the upper 24 bits, which a float holds exactly, and maps them to -1 up to just
        // under 1. The low bits of such a generator are its least random.
        return static_cast<float>(state >> 8) / static_cast<float>(1u << 23) - 1.0f;
    }
};

// A running phase in turns.
struct Phase {
    float value = 0.0f;
    // Returns the phase before advancing, so a note begins at 0. Adding up the frequency sample by
    // sample lets the pitch change in mid-note without a jump in the wave. One subtraction is
    // enough to wrap as long as the frequency stays below the sample rate.
    float Step(float hz) {
        float now = value;
        value += hz * kSecondsPerSample;
        if (value >= 1.0f) value -= 1.0f;
        return now;
    }
};

}  // namespace

// A sound made in pieces of a few milliseconds each, so that no single step holds a frame up.
struct SynthRecipe {
    std::string name;
    float seconds = 0;
    bool wraps = false;
    float peak = 1;
    // Run in order on the same track, possibly long after the function that built the recipe has
    // returned, so a piece must capture local values by copy. Each run creates its oscillators
    // afresh.
    std::vector<std::function<void(SynthTrack&)>> pieces;
};

namespace {

// Renders the whole sound before returning, and a new clip at each call; SoundSynthesis is the way
// to spread the work.
AudioClipPtr MakeNow(const SynthRecipe& recipe) {
    SynthTrack track(recipe.seconds, recipe.wraps);
    for (const auto& piece : recipe.pieces) piece(track);
    return track.Finish(recipe.name, recipe.peak);
}

SynthRecipe ClickRecipe() {
    return {"btn-click", 0.05f, false, 0.6f, {[](SynthTrack& track) {
        // A quick downward chirp reads as a soft tick rather than a beep.
        track.AddNote(0.0f, 0.035f, {0.0006f, 0.007f, 0.0f, 0.006f}, 0.5f, [p = Phase()](float t) mutable {
            // Falls from 2000 Hz towards 1100 Hz; after 0.01 s it is already near 1430 Hz.
            return Sine(p.Step(1100.0f + 900.0f * std::exp(-t / 0.01f)));
        });
        track.AddNote(0.0f, 0.02f, {0.0004f, 0.003f, 0.0f, 0.004f}, 0.12f, [p = Phase()](float) mutable { return Sine(p.Step(3200.0f)); });
        track.AddNote(0.0f, 0.01f, {0.0003f, 0.0015f, 0.0f, 0.003f}, 0.1f, [n = Noise()](float) mutable { return n(); });
    }}};
}

SynthRecipe DropRecipe() {
    return {"piece-drop", 0.34f, false, 0.75f, {[](SynthTrack& track) {
        track.AddNote(0.0f, 0.28f, {0.001f, 0.08f, 0.0f, 0.03f}, 0.7f, [p = Phase()](float t) mutable {
            // The body of the thud: 225 Hz at the start, sinking quickly towards 85 Hz.
            return Sine(p.Step(85.0f + 140.0f * std::exp(-t / 0.025f)));
        });
        // 1230 Hz is no whole multiple of 540 Hz, so the second partial needs a phase of its own.
        track.AddNote(0.0f, 0.18f, {0.0015f, 0.045f, 0.0f, 0.03f}, 0.28f, [p = Phase(), q = Phase()](float) mutable {
            return Sine(p.Step(540.0f)) + 0.3f * Sine(q.Step(1230.0f));
        });
        // Low-passed noise for the knock of the piece landing.
        track.AddNote(0.0f, 0.03f, {0.0005f, 0.006f, 0.0f, 0.006f}, 0.5f, [n = Noise(), low = 0.0f](float) mutable {
            // Moves 15% of the way to each new noise sample, which smooths the fast changes and
            // keeps the low rumble.
            low += 0.15f * (n() - low);
            return low;
        });
    }}};
}

SynthRecipe GameOverRecipe() {
    SynthRecipe recipe{"game-over", 2.0f, false, 0.7f, {}};
    // Four notes falling by semitones, 0.3 s apart. The last starts at 0.9 s and is held for 0.85
    // s, so it ends within the 2 seconds.
    const int notes[4] = {67, 66, 65, 64};
    for (int i = 0; i < 4; ++i) {
        // The note is copied into the piece because the array is gone by the time the piece runs.
        recipe.pieces.push_back([i, note = notes[i]](SynthTrack& track) {
            bool last = i == 3;
            float hz = NoteHz(note);
            float held = last ? 0.85f : 0.24f;
            Envelope env{0.012f, 0.25f, 0.6f, last ? 0.2f : 0.08f};
            track.AddNote(0.3f * i, held, env, 0.3f, [=, p = Phase(), v = Phase()](float t) mutable {
                // The last note sags with a slow vibrato, the sad trombone of it.
                float wobble = last && t > 0.2f ? 1.0f + 0.007f * Sine(v.Step(5.5f)) : 1.0f;
                // The vibrato bends the frequency by up to 0.7%, about an eighth of a semitone,
                // 5.5 times a second. Its own phase starts moving only after 0.2 s, so it sets in
                // from zero without a jump in pitch.
                float phase = p.Step(hz * wobble);
                // Harmonics reuse the one phase. Whole multiples stay continuous when it wraps
                // from 1 to 0; a fractional multiple would click there.
                return 0.6f * Triangle(phase) + 0.4f * Sine(phase) + 0.15f * Sine(phase * 3.0f);
            });
            track.AddNote(0.3f * i, held, env, 0.12f, [p = Phase(), hz](float) mutable { return Sine(p.Step(hz * 0.5f)); });
        });
    }
    return recipe;
}

SynthRecipe WinRecipe() {
    SynthRecipe recipe{"win", 1.6f, false, 0.75f, {}};
    // Each call returns a new oscillator with its own phase, so overlapping bell notes do not
    // advance one another.
    auto bell = [](float hz) {
        return [hz, p = Phase()](float) mutable {
            float phase = p.Step(hz);
            return Sine(phase) + 0.35f * Sine(phase * 2.0f) + 0.12f * Sine(phase * 3.0f);
        };
    };
    recipe.pieces.push_back([bell](SynthTrack& track) {
        // A rising C major arpeggio, one note every 0.1 s; the top C rings on from 0.3 s.
        const int notes[4] = {72, 76, 79, 84};
        for (int i = 0; i < 4; ++i) {
            bool last = i == 3;
            Envelope env = last ? Envelope{0.004f, 0.5f, 0.15f, 0.3f} : Envelope{0.004f, 0.15f, 0.0f, 0.05f};
            track.AddNote(0.1f * i, last ? 0.8f : 0.12f, env, 0.3f, bell(NoteHz(notes[i])));
        }
    });
    recipe.pieces.push_back([bell](SynthTrack& track) {
        // The soft chord enters together with that top note and fills in beneath it.
        for (int note : {72, 76, 79}) {
            track.AddNote(0.3f, 0.7f, {0.03f, 0.4f, 0.5f, 0.35f}, 0.08f, [p = Phase(), hz = NoteHz(note)](float) mutable {
                return Triangle(p.Step(hz));
            });
        }
        for (float at : {0.32f, 0.42f, 0.52f}) track.AddNote(at, 0.08f, {0.002f, 0.05f, 0.0f, 0.04f}, 0.05f, bell(NoteHz(96)));
    });
    return recipe;
}

SynthRecipe MusicLoopRecipe() {
    constexpr float kBeat = 0.5f;  // 120 beats a minute
    // A bar lasts 2 s, so the four bars make an 8 second loop. Each bar adds six pieces: three pad
    // notes, bass, arpeggio and drums, 24 in all.
    constexpr float kBar = 4 * kBeat;
    SynthRecipe recipe{"music-loop", 4 * kBar, true, 0.5f, {}};
    // C, A minor, F, G: pad voicings kept close together, bass roots, and an arpeggio an octave up.
    static constexpr int kPads[4][3] = {{60, 64, 67}, {57, 60, 64}, {57, 60, 65}, {59, 62, 67}};
    static constexpr int kRoots[4] = {48, 45, 41, 43};
    for (int bar = 0; bar < 4; ++bar) {
        const float at = bar * kBar;
        // Each pad note holds for a whole bar: the longest pieces, one apiece.
        for (int note : kPads[bar]) {
            recipe.pieces.push_back([at, note](SynthTrack& track) {
                const Envelope pad{0.25f, 1.2f, 0.6f, 0.45f};
                track.AddNote(at, kBar - 0.1f, pad, 0.05f, [p = Phase(), hz = NoteHz(note)](float) mutable {
                    float phase = p.Step(hz);
                    return 0.7f * Triangle(phase) + 0.3f * Sine(phase);
                });
            });
        }
        recipe.pieces.push_back([at, bar](SynthTrack& track) {
            const Envelope bass{0.005f, 0.25f, 0.3f, 0.04f};
            const float bassTimes[4] = {0.0f, 0.75f, 1.0f, 1.5f};
            // Semitones above the bar's root: root, root, fifth, octave. In the first bar that is
            // 48, 48, 55, 60.
            const int bassSteps[4] = {0, 0, 7, 12};
            const float bassHeld[4] = {0.4f, 0.2f, 0.4f, 0.3f};
            for (int i = 0; i < 4; ++i) {
                track.AddNote(at + bassTimes[i], bassHeld[i], bass, 0.22f, [p = Phase(), hz = NoteHz(kRoots[bar] + bassSteps[i])](float) mutable {
                    float phase = p.Step(hz);
                    return Sine(phase) + 0.25f * Sine(phase * 2.0f);
                });
            }
        });
        recipe.pieces.push_back([at, bar](SynthTrack& track) {
            const Envelope pluck{0.003f, 0.12f, 0.0f, 0.05f};
            // The chord table is static, so this pointer and the uncaptured tables stay valid
            // whenever the piece runs.
            const int* pads = kPads[bar];
            const int tones[4] = {pads[0] + 12, pads[1] + 12, pads[2] + 12, pads[0] + 24};
            // Indices into the four tones. The first bar plays 72, 76, 79, 84, 79, 76, 79, 76, one
            // each quarter second, which fills the bar.
            const int pattern[8] = {0, 1, 2, 3, 2, 1, 2, 1};
            for (int step = 0; step < 8; ++step) {
                track.AddNote(at + step * kBeat * 0.5f, 0.22f, pluck, 0.08f, [p = Phase(), hz = NoteHz(tones[pattern[step]])](float) mutable {
                    float phase = p.Step(hz);
                    return Sine(phase) + 0.2f * Sine(phase * 3.0f);
                });
            }
        });
        // Soft drums: kicks on one and three, a clap on two and four, hats on the off-beats.
        recipe.pieces.push_back([at](SynthTrack& track) {
            for (float beat : {0.0f, 2.0f}) {
                track.AddNote(at + beat * kBeat, 0.25f, {0.001f, 0.12f, 0.0f, 0.03f}, 0.32f, [p = Phase()](float t) mutable {
                    // The kick drops from 110 Hz towards 48 Hz.
                    return Sine(p.Step(48.0f + 62.0f * std::exp(-t / 0.04f)));
                });
            }
            for (float beat : {1.0f, 3.0f}) {
                track.AddNote(at + beat * kBeat, 0.12f, {0.001f, 0.05f, 0.0f, 0.03f}, 0.07f, [n = Noise(), low = 0.0f](float) mutable {
                    float x = n();
                    low += 0.35f * (x - low);
                    // Takes away part of the smoothed signal, thinning the low end of the noise
                    // for the clap.
                    return x - low * 0.6f;
                });
            }
            for (int half = 0; half < 4; ++half) {
                track.AddNote(at + (half + 0.5f) * kBeat, 0.04f, {0.0005f, 0.015f, 0.0f, 0.01f}, 0.05f, [n = Noise(), prev = 0.0f](float) mutable {
                    float x = n();
                    // The difference between neighbouring samples favours high frequencies, which
                    // leaves a thin hiss for the hat.
                    float high = x - prev;
                    prev = x;
                    return high;
                });
            }
        });
    }
    return recipe;
}

// The order is also the order in which SoundSynthesis works: the short effects come first and the
// long music loop last.
std::vector<SynthRecipe> AllRecipes() { return {ClickRecipe(), DropRecipe(), GameOverRecipe(), WinRecipe(), MusicLoopRecipe()}; }

}  // namespace

AudioClipPtr SynthesiseClick() { return MakeNow(ClickRecipe()); }
AudioClipPtr SynthesiseDrop() { return MakeNow(DropRecipe()); }
AudioClipPtr SynthesiseGameOver() { return MakeNow(GameOverRecipe()); }
AudioClipPtr SynthesiseWin() { return MakeNow(WinRecipe()); }
AudioClipPtr SynthesiseMusicLoop() { return MakeNow(MusicLoopRecipe()); }

std::map<std::string, AudioClipPtr> SynthesiseClips() {
    std::map<std::string, AudioClipPtr> clips;
    for (const SynthRecipe& recipe : AllRecipes()) clips[recipe.name] = MakeNow(recipe);
    return clips;
}

// One sound on its way: the pieces done so far and, once all are, the finished clip.
struct SoundSynthesis::Sound {
    SynthRecipe recipe;
    // Present only while the sound is in progress: created by the first step and dropped once the
    // clip is finished.
    std::optional<SynthTrack> track;
    size_t nextPiece = 0;
    AudioClipPtr clip;

    // Must not be called once the clip exists: it would start an empty track, find no pieces left
    // and replace the clip with the result. Both callers check the clip first. The last piece and
    // the finishing share one step, so a sound takes as many steps as it has pieces.
    void Step() {
        if (!track) track.emplace(recipe.seconds, recipe.wraps);
        if (nextPiece < recipe.pieces.size()) recipe.pieces[nextPiece++](*track);
        if (nextPiece == recipe.pieces.size()) {
            clip = track->Finish(recipe.name, recipe.peak);
            track.reset();
        }
    }
};

SoundSynthesis::SoundSynthesis() {
    for (SynthRecipe& recipe : AllRecipes()) sounds.push_back(std::make_unique<Sound>(Sound{std::move(recipe), std::nullopt, 0, nullptr}));
}

SoundSynthesis::~SoundSynthesis() = default;

// Does one piece of the first unfinished sound. True means that work was done, even if it was the
// last piece, so false first comes on the call after that.
bool SoundSynthesis::Step() {
    for (auto& sound : sounds) {
        if (sound->clip) continue;
        sound->Step();
        return true;
    }
    return false;
}

bool SoundSynthesis::Done() const {
    return std::all_of(sounds.begin(), sounds.end(), [](const auto& sound) { return sound->clip != nullptr; });
}

// Completes the named sound ahead of its turn, continuing from the pieces already done, and
// returns the same clip on later calls. With no steps taken before, the music loop costs all its
// 24 pieces in this one call. An unknown name gives null.
AudioClipPtr SoundSynthesis::Clip(const std::string& name) {
    for (auto& sound : sounds) {
        if (sound->recipe.name != name) continue;
        while (!sound->clip) sound->Step();
        return sound->clip;
    }
    return nullptr;
}

std::vector<std::string> SoundSynthesis::Names() const {
    std::vector<std::string> names;
    for (const auto& sound : sounds) names.push_back(sound->recipe.name);
    return names;
}

SoundSynthesis& SharedSoundSynthesis() {
    // Created on first use and kept for the rest of the process. The language guards only the
    // construction, and nothing here locks, so stepping and fetching clips belong on one thread.
    static SoundSynthesis synthesis;
    return synthesis;
}

void RegisterSynthesisedSounds(Resources& resources) {
    // Each engine gets its own copy of a sound, made (once per process) when it is first loaded.
    for (const std::string& name : SharedSoundSynthesis().Names()) {
        // A sound already registered under the name wins, which also makes a second call harmless.
        if (resources.Contains(name)) continue;
        // The name is copied because the list it comes from is gone when the loader runs. Clip
        // cannot return null here, as the name came from the same object's list.
        resources.RegisterLazy<AudioClip>(name, [name] { return std::make_shared<AudioClip>(*SharedSoundSynthesis().Clip(name)); });
    }
}

}  // namespace platform
