#pragma once

#include <map>
#include <string>

#include "platform/audio/audio_clip.h"
#include "platform/resources/resources.h"

namespace platform {

// The app's sounds, made at start-up: "btn-click", "piece-drop", "game-over", "win" and
// "music-loop" (four bars that loop without a seam).
std::map<std::string, AudioClipPtr> SynthesiseClips();

// Makes the app's sounds (once per process) and registers each by name as an AudioClip resource;
// a clip already registered under a name stays.
void RegisterSynthesisedSounds(Resources& resources);

AudioClipPtr SynthesiseClick();
AudioClipPtr SynthesiseDrop();
AudioClipPtr SynthesiseGameOver();
AudioClipPtr SynthesiseWin();
AudioClipPtr SynthesiseMusicLoop();

}  // namespace platform
