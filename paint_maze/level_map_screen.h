#pragma once

namespace platform {
class SceneObject;
}

class LevelMap;

// The "Levels" and "Daily maze" buttons of the tap-to-play screen, and the map the first opens, above
// the rest of `root`.
LevelMap* BuildLevelMap(platform::SceneObject* root, platform::SceneObject* tapToPlay);
