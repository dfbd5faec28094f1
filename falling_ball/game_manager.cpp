/*
 * Flips the two flags that the ball, the score and the new-best moment poll in their updates, and
 * passes the change on to the UI and the music. Neither flag goes back to false here, so another
 * round needs a new instance.
 */
#include "falling_ball/game_manager.h"

#include "falling_ball/audio_manager.h"
#include "falling_ball/ui_manager.h"
#include "shell/google_ad_manager.h"

namespace Plummet {

void GameManager::Awake() { Instance.RegisterIfNoneLive(this); }

void GameManager::StartPlay() {
    if (UIManager* ui = UIManager::Instance.Get(GetEngine())) ui->Play();
    isGameStarted = true;
    if (AudioManager* audio = AudioManager::Instance.Get(GetEngine()))
        if (platform::AudioSource* music = audio->_audio.Get()) music->Play();
}

void GameManager::GameOver() {
    // Halts steering and scoring from their next update, even with no UI or audio present.
    isGameOver = true;
    if (UIManager* ui = UIManager::Instance.Get(GetEngine())) ui->GameOverPanel();
    if (AudioManager* audio = AudioManager::Instance.Get(GetEngine()))
        if (platform::AudioSource* music = audio->_audio.Get()) music->Stop();
}

void GameManager::PlayAgain() {
    if (GoogleAdManager* ads = GoogleAdManager::Instance.Get(GetEngine())) ads->ShowInterestitialAD();
    if (UIManager* ui = UIManager::Instance.Get(GetEngine())) ui->PlayAgain();
}

}  // namespace Plummet
