#pragma once

namespace platform {
class Engine;
}

// The build's scenes: the menu, then the games of the catalog, each built by its own scene builder.
// The games take their places as late scenes; on the desktop their builders come at once, in the
// browser when their module has arrived (app/web_late_games.cpp), so the menu never waits for their
// code.
void RegisterScenes(platform::Engine& engine);
// The same places with the games' still empty, as the browser starts.
void RegisterScenesAwaitingGames(platform::Engine& engine);

// Fills in the games' places with their builders.
void ProvideGameScenes(platform::Engine& engine);

// The name under which the 3D test scene is registered on the desktop (after the build's scenes).
inline constexpr const char* kWorldTestSceneName = "SceneTest3D";
