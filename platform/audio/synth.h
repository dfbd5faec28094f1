#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/resources/resources.h"

namespace platform {

// The app's sounds: "btn-click", "piece-drop", "game-over", "win" and "music-loop" (four bars that
// loop without a seam), each made whole.
std::map<std::string, AudioClipPtr> SynthesiseClips();

AudioClipPtr SynthesiseClick();
AudioClipPtr SynthesiseDrop();
AudioClipPtr SynthesiseGameOver();
AudioClipPtr SynthesiseWin();
AudioClipPtr SynthesiseMusicLoop();

// The same sounds made a piece at a time (a few milliseconds each), so that neither the start nor a
// browser frame waits for all of them: Step() between frames, Clip() when a sound is wanted now.
class SoundSynthesis {
public:
    SoundSynthesis();
    ~SoundSynthesis();

    // Makes one piece; false once every sound is made.
    bool Step();
    bool Done() const;
    // The sound of that name, making whatever it still lacks first; null for a name it does not make.
    AudioClipPtr Clip(const std::string& name);
    std::vector<std::string> Names() const;

private:
    struct Sound;
    std::vector<std::unique_ptr<Sound>> sounds;
};

// The process's one SoundSynthesis: every engine's sounds come from it.
SoundSynthesis& SharedSoundSynthesis();

// Registers each of the app's sounds by name as an AudioClip resource, made on its first Load (from
// SharedSoundSynthesis, a copy per engine); a name already registered stays.
void RegisterSynthesisedSounds(Resources& resources);

}  // namespace platform
