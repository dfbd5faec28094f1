#include "app/scene_list.h"

#include "code_breaking/code_breaking_scene.h"
#include "four_in_a_row/four_in_a_row_scene.h"
#include "platform/core/engine.h"
#include "shell/game_catalog.h"
#include "shell/tap_tick.h"
#include "tic_tac_toe/tic_tac_toe_scene.h"

void RegisterScenesAwaiting3D(platform::Engine& engine) {
    RegisterGameScenes(engine,
                       {
                           {"FourInARow", BuildFourInARowScene},
                           {"TicTakToe", BuildTicTacToeScene},
                           {"UnlockPuzzle", BuildCodeBreakingScene},
                       },
                       {"PaintMaze", "Plummet"});
    engine.Extension<TapTick>();  // taps tick from the first scene on
    // Not in the menu: opened by --scene-test to look at the 3D parts together.
    engine.scenes.AddLateScene(kWorldTestSceneName);
}

void RegisterScenes(platform::Engine& engine) {
    RegisterScenesAwaiting3D(engine);
#ifndef __EMSCRIPTEN__
    Provide3DScenes(engine);  // one program: the 3D games' code is already here
#endif
}
