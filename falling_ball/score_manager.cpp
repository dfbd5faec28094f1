/*
 * Adds a point per update during play, so ten seconds at 60 frames a second give about 600, and
 * settles the best score once the game is over.
 */
#include "falling_ball/score_manager.h"

#include "falling_ball/game_manager.h"
#include "falling_ball/ui_manager.h"
#include "platform/core/engine.h"
#include "platform/core/settings.h"

namespace Plummet {

void ScoreManager::Start() {
    Instance.RegisterIfNoneLive(this);
    bestScore = GetEngine().settings.GetInt(bestScoreKey, 0);
}

void ScoreManager::Update() {
    GameManager* game = GameManager::Instance.Get(GetEngine());
    UIManager* ui = UIManager::Instance.Get(GetEngine());
    if (!game || !game->isGameStarted) return;
    if (game->isGameOver) {
        // Runs every frame after game over, but the first pass makes both equal, so the setting is
        // written once.
        if (score > bestScore) {
            bestScore = score;
            GetEngine().settings.SetInt(bestScoreKey, score);
        }
        if (ui) ui->UpdateGameOverPanel(score, bestScore);
        return;
    }
    score = score + 1;
    if (ui) ui->UpDateScore(score);
}

}  // namespace Plummet
