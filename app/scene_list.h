#pragma once

namespace platform {
class Engine;
}

// The build's scenes in order: 0 the menu, then the five games under the names of the scene-name table.
void RegisterScenes(platform::Engine& engine);

// The name under which the 3D test scene is registered (after the build's scenes).
inline constexpr const char* kWorldTestSceneName = "SceneTest3D";
