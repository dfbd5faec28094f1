/*
 * Binds the two game-over buttons and passes control on: a replay goes to the UiManager as action
 * 1, home loads scene 0. Presses do nothing until Start has added the listeners, and each handler
 * destroys the panel's object as its last step.
 */
#include "four_in_a_row/game_over_buttons.h"

#include "four_in_a_row/ui_manager.h"
#include "platform/core/engine.h"
#include "platform/ui/ui_tweens.h"
#include "shell/google_ad_manager.h"

using namespace platform;

namespace {

void AskForInterstitial(Engine& engine) {
    if (GoogleAdManager* ads = GoogleAdManager::Instance.Get(engine)) ads->ShowInterestitialAD();
}

}  // namespace

void GameOverButtons::Start() {
    // A second panel still animates and binds; it is gone at the end of the frame.
    Instance.KeepFirstDestroySecond(this);

    // The cast gives null when the transform is not a RectTransform; the slide is then skipped and
    // the buttons are still bound.
    panelGameoverBts = dynamic_cast<RectTransform*>(transform());
    if (RectTransform* panel = panelGameoverBts.Get()) AnchorPosYTo(panel, 0, 1).SetEase(Ease::OutBounce);

    if (Button* again = btnPlayAgain.Get()) again->onClick.AddListener(this, [this] { PlayAgainCallback(); });
    if (Button* home = btnHome.Get()) home->onClick.AddListener(this, [this] { HomeCallback(); });
}

void GameOverButtons::PlayAgainCallback() {
    AskForInterstitial(GetEngine());
    if (FIAR::UiManager* ui = FIAR::UiManager::Instance.Get(GetEngine())) ui->InvokeAction(1);
    Destroy(gameObject());
}

void GameOverButtons::HomeCallback() {
    AskForInterstitial(GetEngine());
    gameObject()->GetEngine().scenes.LoadScene(0);
    Destroy(gameObject());
}
