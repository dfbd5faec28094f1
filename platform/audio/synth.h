#pragma once

#include <map>
#include <string>

#include "platform/audio/audio_clip.h"

namespace platform {

// The app's sounds, made at start-up: "btn-click", "piece-drop", "game-over", "win" and
// "music-loop" (four bars that loop without a seam).
std::map<std::string, AudioClipPtr> SynthesiseClips();

AudioClipPtr SynthesiseClick();
AudioClipPtr SynthesiseDrop();
AudioClipPtr SynthesiseGameOver();
AudioClipPtr SynthesiseWin();
AudioClipPtr SynthesiseMusicLoop();

}  // namespace platform
