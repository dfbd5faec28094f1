/*
 * Remembers the stored best at the start, then polls for a finished round that beats it and
 * celebrates once.
 */
#include "falling_ball/new_best.h"

#include "falling_ball/game_manager.h"
#include "falling_ball/score_manager.h"
#include "platform/core/engine.h"
#include "platform/core/settings.h"
#include "platform/core/tween.h"

namespace Plummet {

void NewBestMoment::Start() {
    platform::Settings& settings = GetEngine().settings;
    // Read now because ScoreManager overwrites this key once the round is over. A missing key
    // leaves -1, which Update takes as nothing to beat, while a stored 0 can be beaten by 1.
    if (settings.HasKey(ScoreManager::bestScoreKey)) bestBefore = settings.GetInt(ScoreManager::bestScoreKey, 0);
    if (platform::SceneObject* shownRibbon = ribbon.Get()) shownRibbon->SetActive(false);
}

void NewBestMoment::Update() {
    if (shown || bestBefore < 0) return;
    GameManager* game = GameManager::Instance.Get(GetEngine());
    ScoreManager* score = ScoreManager::Instance.Get(GetEngine());
    // Equalling the old best is not enough.
    if (!game || !score || !game->isGameOver || score->score <= bestBefore) return;
    shown = true;
    if (platform::SceneObject* shownRibbon = ribbon.Get()) {
        shownRibbon->SetActive(true);
        platform::Transform* t = shownRibbon->transform();
        t->localScale = {0.2f, 0.2f, 1};
        platform::ScaleTo(t, platform::Vec3{1, 1, 1}, 0.45f).SetEase(platform::Ease::OutBack);
    }
    if (platform::ScreenParticles* burst = confetti.Get()) burst->Emit(110);
}

}  // namespace Plummet
