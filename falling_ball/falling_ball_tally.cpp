/*
 * Waits for the round's game-over flag, then records one falling-ball round with its score in the
 * statistics.
 */
#include "falling_ball/falling_ball_tally.h"

#include "falling_ball/game_manager.h"
#include "falling_ball/score_manager.h"
#include "platform/core/engine.h"
#include "shell/statistics/statistics.h"

void FallingBallTally::Update() {
    Plummet::GameManager* game = Plummet::GameManager::Instance.Get(GetEngine());
    if (counted || !game || !game->isGameOver) return;
    counted = true;
    Plummet::ScoreManager* score = Plummet::ScoreManager::Instance.Get(GetEngine());
    // A round without a score manager still counts, with score 0.
    Statistics::Of(GetEngine()).RecordFallingBall(score ? score->score : 0);
}
