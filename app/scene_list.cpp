#include "app/scene_list.h"

#include "demo_scenes/world_test_scene.h"
#include "code_breaking/code_breaking_scene.h"
#include "falling_ball/falling_ball_scene.h"
#include "four_in_a_row/four_in_a_row_scene.h"
#include "paint_maze/paint_maze_scene.h"
#include "platform/core/engine.h"
#include "shell/game_catalog.h"
#include "shell/tap_tick.h"
#include "tic_tac_toe/tic_tac_toe_scene.h"

void RegisterScenes(platform::Engine& engine) {
    RegisterGameScenes(engine, {
                                   {"FourInARow", BuildFourInARowScene},
                                   {"TicTakToe", BuildTicTacToeScene},
                                   {"UnlockPuzzle", BuildCodeBreakingScene},
                                   {"PaintMaze", [](platform::Engine& e) { BuildPaintMazeScene(e); }},
                                   {"Plummet", BuildFallingBallScene},
                               });
    engine.Extension<TapTick>();  // taps tick from the first scene on
    // Not in the menu: opened by --scene-test to look at the 3D parts together.
    engine.scenes.AddScene(kWorldTestSceneName, BuildWorldTestScene);
}
