#pragma once

namespace platform {
class Engine;
}

// The build's scenes: the menu, then the games of the catalog, each built by its own scene builder.
// The 3D games (the paint maze, the falling ball) and the 3D test scene take their places as late
// scenes; on the desktop their builders come at once, in the browser when their module has arrived
// (app/web_scenes_3d.cpp), so the menu never waits for their code.
void RegisterScenes(platform::Engine& engine);
// The same places with the 3D games' still empty, as the browser starts.
void RegisterScenesAwaiting3D(platform::Engine& engine);

// Fills in the 3D games' places with their builders.
void Provide3DScenes(platform::Engine& engine);

// The name under which the 3D test scene is registered (after the build's scenes).
inline constexpr const char* kWorldTestSceneName = "SceneTest3D";
