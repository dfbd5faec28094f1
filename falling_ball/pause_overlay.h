#pragma once

namespace platform {
class SceneObject;
}

namespace Plummet {
class PauseControl;

// The pause screen over the falling-ball world (a dimmed world, "Paused" with Resume, and the
// countdown); built beneath the top bar, whose pause and home buttons the caller hands over.
PauseControl* BuildPauseOverlay(platform::SceneObject* canvas);

}  // namespace Plummet
