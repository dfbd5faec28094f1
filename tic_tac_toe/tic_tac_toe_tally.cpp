/*
 * Watches the game-over flag on each update and records every finished game once, with counted as
 * the latch that holds until the flag drops.
 */
#include "tic_tac_toe/tic_tac_toe_tally.h"

#include "platform/core/engine.h"
#include "shell/game_manager.h"
#include "shell/statistics/statistics.h"
#include "tic_tac_toe/tic_tac_toe.h"

void TicTacToeTally::Update() {
    GameManager* manager = GameManager::Instance.Get(GetEngine());
    if (!manager || !manager->isGameOver) {
        counted = false;  // play again clears the flag: the next end is a new game
        return;
    }
    if (counted) return;
    counted = true;
    // For example, state 2 is recorded as Lost; 0 falls through to Drawn.
    const int32_t winner = TicTacToe::ThisLaunch(GetEngine()).previousWinState;
    const BoardOutcome outcome = winner == 1 ? BoardOutcome::Won : winner == 2 ? BoardOutcome::Lost : BoardOutcome::Drawn;
    Statistics::Of(GetEngine()).RecordBoardGame("TicTakToe", outcome);
}
