#include "app/scene_list.h"

#include "platform/core/engine.h"
#include "shell/game_catalog.h"
#include "shell/tap_tick.h"

#ifndef __EMSCRIPTEN__
#include "demo_scenes/world_test_scene.h"
#endif

void RegisterScenesAwaitingGames(platform::Engine& engine) {
    RegisterGameScenes(engine, {}, {"FourInARow", "TicTakToe", "UnlockPuzzle", "PaintMaze", "Plummet"});
    engine.Extension<TapTick>();  // taps tick from the first scene on
}

void RegisterScenes(platform::Engine& engine) {
    RegisterScenesAwaitingGames(engine);
#ifndef __EMSCRIPTEN__
    ProvideGameScenes(engine);  // one program: the games' code is already here
    // Not in the menu: opened by --scene-test to look at the 3D parts together. The page has no
    // command line to ask for it, so the browser's list leaves it out.
    engine.scenes.AddScene(kWorldTestSceneName, BuildWorldTestScene);
#endif
}
