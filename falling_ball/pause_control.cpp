/*
 * Stops and restarts a falling-ball round by setting the time scale to 0 and disabling the score
 * manager. Pause moves the state from Playing or CountingDown to Paused, Resume starts a countdown
 * in real time, and its end calls PlayOn, which lets go of the hold. Update also calls Pause when
 * the input's away count changes, and shows the pause button only while a round is being played.
 */
#include "falling_ball/pause_control.h"

#include <string>

#include "falling_ball/game_manager.h"
#include "falling_ball/score_manager.h"
#include "platform/core/engine.h"
#include "platform/core/tween.h"
#include "shell/audio_manager.h"

using namespace platform;

namespace Plummet {

void PauseControl::Start() {
    // Absences from before this scene count as seen, so they don't pause the new round.
    awaySeen = GetEngine().input.timesAway;
    if (SceneObject* shown = overlay.Get()) shown->SetActive(false);
    if (Button* button = btnPause.Get()) button->onClick.AddListener(this, [this] { Pause(); });
    if (Button* button = btnResume.Get()) button->onClick.AddListener(this, [this] { Resume(); });
    // The scene loader waits out its transition in game time.
    if (Button* button = btnHome.Get()) button->onClick.AddListener(this, [this] { Hold(false); });
}

bool PauseControl::RoundRunning() const {
    const GameManager* game = GameManager::Instance.Get(GetEngine());
    return game && game->isGameStarted && !game->isGameOver;
}

void PauseControl::Update() {
    const uint32_t away = GetEngine().input.timesAway;
    if (away != awaySeen) {
        // Stored even when no round runs, so an absence before the tap to play doesn't pause the
        // round later.
        awaySeen = away;
        if (state != State::Paused && RoundRunning()) Pause();
    }
    // Only a round in play can be held.
    if (Button* button = btnPause.Get()) {
        const bool show = state == State::Playing && RoundRunning();
        if (button->gameObject()->activeSelf() != show) button->gameObject()->SetActive(show);
    }
}

void PauseControl::Pause() {
    if (state == State::Paused || !RoundRunning()) return;
    const bool fromPlay = state == State::Playing;
    state = State::Paused;
    // Makes a countdown that is still waiting stale: one started as 2 wakes to find 3 and ends
    // without playing on.
    ++countdowns;
    Hold(true);
    if (SceneObject* shown = overlay.Get()) shown->SetActive(true);
    if (SceneObject* card = pausedCard.Get()) card->SetActive(true);
    if (Text* count = txtCountdown.Get()) count->gameObject()->SetActive(false);
    if (fromPlay) PlayClickSound(GetEngine());
}

void PauseControl::Resume() {
    if (state != State::Paused) return;
    state = State::CountingDown;
    PlayClickSound(GetEngine());
    if (SceneObject* card = pausedCard.Get()) card->SetActive(false);
    StartCoroutine(CountDown(++countdowns));
}

Routine PauseControl::CountDown(uint32_t round) {
    Text* count = txtCountdown.Get();
    for (int n = kCountFrom; n >= 1; --n) {
        if (count) {
            count->gameObject()->SetActive(true);
            count->text = std::to_string(n);
            // Game time stands still: the number's pop runs on real time.
            count->rectTransform()->localScale = Vec3(1.4f, 1.4f, 1);
            ScaleTo(count->rectTransform(), Vec3(1, 1, 1), 0.3f).SetEase(Ease::OutBack).SetUpdate(true);
        }
        // The time scale is 0 here, so a wait in game time would never end; three steps of 0.5 s
        // make 1.5 s.
        co_await WaitForSecondsRealtime(kCountStepSeconds);
        if (round != countdowns) co_return;
    }
    PlayOn();
}

void PauseControl::PlayOn() {
    state = State::Playing;
    Hold(false);
    if (SceneObject* shown = overlay.Get()) shown->SetActive(false);
}

void PauseControl::Hold(bool on) {
    // A repeated hold must change nothing: pausing again during a countdown would otherwise store
    // 0 as the scale to give back, and the clock would stay stopped.
    if (on == holding) return;
    holding = on;
    Time& time = GetEngine().time;
    if (on) {
        heldTimeScale = time.timeScale();
        time.SetTimeScale(0);
    } else {
        time.SetTimeScale(heldTimeScale);
    }
    // The score counts frames, not time: it stops with its counter.
    if (ScoreManager* score = ScoreManager::Instance.Get(GetEngine())) score->SetEnabled(!on);
}

// Leaving the scene mid-pause gives the clock back to the next one.
void PauseControl::OnDestroy() {
    if (holding) GetEngine().time.SetTimeScale(heldTimeScale);
}

}  // namespace Plummet
