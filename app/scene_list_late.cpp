/*
 * Gives each game's registered scene name its builder. The names must match the list in
 * RegisterScenesAwaitingGames exactly, even where the builder is called something else, as with
 * UnlockPuzzle and BuildCodeBreakingScene.
 */
#include "app/scene_list.h"

#include "code_breaking/code_breaking_scene.h"
#include "falling_ball/falling_ball_scene.h"
#include "four_in_a_row/four_in_a_row_scene.h"
#include "paint_maze/paint_maze_scene.h"
#include "platform/core/engine.h"
#include "tic_tac_toe/tic_tac_toe_scene.h"

void ProvideGameScenes(platform::Engine& engine) {
    engine.scenes.ProvideScene("FourInARow", BuildFourInARowScene);
    engine.scenes.ProvideScene("TicTakToe", BuildTicTacToeScene);
    engine.scenes.ProvideScene("UnlockPuzzle", BuildCodeBreakingScene);
    engine.scenes.ProvideScene("PaintMaze", [](platform::Engine& e) { BuildPaintMazeScene(e); });
    engine.scenes.ProvideScene("Plummet", BuildFallingBallScene);
}
