#include "app/scene_list.h"

#include "code_breaking/code_breaking_scene.h"
#include "falling_ball/falling_ball_scene.h"
#include "four_in_a_row/four_in_a_row_scene.h"
#include "platform/core/engine.h"
#include "shell/game_catalog.h"
#include "tic_tac_toe/tic_tac_toe_scene.h"

void RegisterScenes(platform::Engine& engine) {
    RegisterGameScenes(engine, {
                                   {"FourInARow", BuildFourInARowScene},
                                   {"TicTakToe", BuildTicTacToeScene},
                                   {"UnlockPuzzle", BuildCodeBreakingScene},
                                   {"Plummet", BuildFallingBallScene},
                               });
}
