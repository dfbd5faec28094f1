#include "app/scene_list.h"

#include "platform/core/engine.h"
#include "code_breaking/code_breaking_scene.h"
#include "falling_ball/falling_ball_scene.h"
#include "four_in_a_row/four_in_a_row_scene.h"
#include "shell/menu_scene.h"
#include "shell/placeholder_scene.h"
#include "tic_tac_toe/tic_tac_toe_scene.h"

using namespace platform;

void RegisterScenes(Engine& engine) {
    engine.scenes.AddScene("Menu", BuildMenuScene);
    engine.scenes.AddScene("FourInARow", BuildFourInARowScene);
    engine.scenes.AddScene("TicTakToe", BuildTicTacToeScene);
    engine.scenes.AddScene("UnlockPuzzle", BuildCodeBreakingScene);
    engine.scenes.AddScene("PaintMaze",
                           [](Engine& e) { BuildPlaceholderScene(e, "Paint Maze", SpriteShape::IconPaintMaze); });
    engine.scenes.AddScene("Plummet", BuildFallingBallScene);
}
