#include "four_in_a_row/four_in_a_row_tally.h"

#include "four_in_a_row/four_in_a_row.h"
#include "platform/core/engine.h"
#include "shell/constant.h"
#include "shell/game_manager.h"
#include "shell/statistics/statistics.h"

void FourInARowTally::Update() {
    GameManager* manager = GameManager::Instance.Get(GetEngine());
    if (!manager || !manager->isGameOver) {
        counted = false;  // play again clears the flag: the next end is a new game
        return;
    }
    FourInARow* table = FourInARow::Instance.Get(GetEngine());
    if (counted || !table) return;
    counted = true;
    const int32_t winner = table->PreviousWinState();
    const BoardOutcome outcome = winner == 1 ? BoardOutcome::Won : winner == 2 ? BoardOutcome::Lost : BoardOutcome::Drawn;
    Statistics::Of(GetEngine())
        .RecordBoardGame("FourInARow", outcome, DifficultyName(Constant::ThisLaunch(GetEngine()).difficulty));
}
