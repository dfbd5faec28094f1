#pragma once

namespace platform {
class Engine;
}

// The build's scenes: the menu, then the games of the catalog, each built by its own scene builder.
void RegisterScenes(platform::Engine& engine);

// The name under which the 3D test scene is registered (after the build's scenes).
inline constexpr const char* kWorldTestSceneName = "SceneTest3D";
