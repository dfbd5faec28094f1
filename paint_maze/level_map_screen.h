#pragma once

namespace platform {
class SceneObject;
}

class LevelMap;

// The "Levels" button on the tap-to-play screen and the map it opens, above the rest of `root`.
LevelMap* BuildLevelMap(platform::SceneObject* root, platform::SceneObject* tapToPlay);
