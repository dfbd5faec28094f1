/*
 * Wires two buttons to the ways on from a lost round: reload the active scene, or request a
 * rewarded advertisement. The click only makes the request; the extra attempt is granted in
 * _adViewCallBack once a success is reported.
 */
#include "code_breaking/failed_panel.h"

#include "code_breaking/main_game_contoller.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "shell/google_ad_manager.h"

void FailedPanel::Start() {
    if (auto* button = addPlay.Get()) button->onClick.AddListener(this, [this] { Btn_AddPlayCallBack(); });
    if (auto* button = tryAgain.Get()) button->onClick.AddListener(this, [this] { Btn_TryAgainCallBack(); });
}

void FailedPanel::Btn_TryAgainCallBack() {
    platform::Log::Write("Restart Game");
    // The interstitial is optional: without a manager instance the scene still reloads.
    if (auto* ads = GoogleAdManager::Instance.Get(GetEngine())) ads->ShowInterestitialAD();
    platform::Engine& engine = gameObject()->GetEngine();
    engine.scenes.LoadScene(engine.scenes.GetActiveScene().buildIndex);
}

void FailedPanel::Btn_AddPlayCallBack() {
    auto* ads = GoogleAdManager::Instance.Get(GetEngine());
    if (!ads) return;
    // The manager outlives this scene; a reward that closes after the scene was left finds no panel.
    ads->ShowRewaredAD(this, [this](bool success) { _adViewCallBack(success); });
}

void FailedPanel::_adViewCallBack(bool success) {
    // An unsuccessful view leaves the attempt count and the panel as they were.
    if (!success) return;
    if (auto* controller = MainGameContoller::Instance.Get(GetEngine())) {
        controller->CountNumer += 1;
        controller->ShoowRemainingAttempts();
    }
    gameObject()->SetActive(false);
    platform::Log::Write("Play Add");
}
