/*
 * Takes a level from its start to its end and on to the next. SetupNewLevel gathers the tiles, and
 * CheckComplete looks for an unpainted one among them. When none is left, LevelComplete shows the
 * result, gives stars and starts two timed routines, one for an advertisement and one for the
 * advance. GameOver shows the failure panel instead. Moving on and retrying both end in a reload
 * of the active scene.
 */
#include "paint_maze/game_manager.h"

#include "paint_maze/ball.h"
#include "paint_maze/confetti_fx.h"
#include "paint_maze/ground_piece.h"
#include "paint_maze/jump_anim.h"
#include "paint_maze/level_complete_time.h"
#include "paint_maze/level_replay.h"
#include "paint_maze/stars.h"
#include "paint_maze/stars_rule.h"
#include "paint_maze/stored_level.h"
#include "platform/core/engine.h"
#include "shell/google_ad_manager.h"

using namespace platform;

namespace PM {

void GameManager::Awake() {
    singleton.KeepFirstDestroySecond(this);
}

void GameManager::OnEnable() {
    // Enabling the object again must not add a second listener, which would repeat the setup on
    // each scene load.
    if (listening) return;
    listening = true;
    GetEngine().scenes.sceneLoaded.AddListener(this, [this](SceneInfo scene) { OnlevelFinishedLoading(scene); });
}

// The level manager, built before this one, has made the level by now.
void GameManager::Start() {
    // The handles are taken before the panels are hidden, and LevelComplete and GameOver later use
    // them to show the panels.
    levelCompletePanel = GetEngine().Find("LevelComplete");
    levelNotCompletePanel = GetEngine().Find("LevelNotComplete");
    slider = GetEngine().Find("Slider");
    if (SceneObject* panel = levelCompletePanel.Get()) panel->SetActive(false);
    if (SceneObject* panel = levelNotCompletePanel.Get()) panel->SetActive(false);
    SetupNewLevel();
}

void GameManager::OnlevelFinishedLoading(SceneInfo) { SetupNewLevel(); }

void GameManager::SetupNewLevel() {
    // Both Start and the scene-loaded event come here, so the old list is dropped first; otherwise
    // tiles would be listed twice.
    allGoundPieces.clear();
    for (GroundPiece* piece : GetEngine().FindObjectsOfType<GroundPiece>()) allGoundPieces.emplace_back(piece);
}

void GameManager::CheckComplete() {
    bool complete = true;
    // A tile that no longer exists does not hold the level back, and an empty list counts as
    // complete.
    for (const auto& piece : allGoundPieces)
        if (GroundPiece* p = piece.Get(); p && !p->isColored) complete = false;
    if (!complete) return;
    LevelComplete();
    if (auto* fx = GetEngine().FindObjectOfType<Confetti_FX>()) fx->PlayConfetti();
    if (auto* fx = GetEngine().FindObjectOfType<Confetti_FX1>()) fx->PlayConfetti();
}

void GameManager::LevelComplete() {
    if (SceneObject* shown = level.Get()) shown->SetActive(false);
    // Both routines count from this moment: the advertisement is due after 0.5 s and the advance
    // after 4.2 s, not 4.7 s.
    StartCoroutine(Wait());
    StartCoroutine(NextLevel());
    levelClear = true;
    if (JumpAnim* jump = JumpAnim::instance.Get(GetEngine())) jump->Jump();
    if (SceneObject* panel = levelCompletePanel.Get()) panel->SetActive(true);
    // A rolling ball takes its velocity from speed at each physics step, so 0 halts it.
    if (Ball* ball = GetEngine().FindObjectOfType<Ball>()) ball->speed = 0;
    // Without a level clock the time counts as 0 seconds.
    const float seconds = levelCompleteTime ? levelCompleteTime->timeCount : 0.0f;
    if (Stars* stars = Stars::Instance.Get(GetEngine())) StartCoroutine(stars->GiveStar(StarsForTime(seconds)), {stars});
}

Routine GameManager::Wait() {
    co_await WaitForSeconds(0.5);
    if (GoogleAdManager* ads = GoogleAdManager::Instance.Get(GetEngine())) ads->ShowInterestitialAD();
}

Routine GameManager::NextLevel() {
    co_await WaitForSeconds(4.2);
    AdvanceOnce();
    // Destroyed only after the advance. The advanced flag stays set, so this manager could not
    // move on a second time.
    GetEngine().Destroy(gameObject());
}

void GameManager::GameOver() {
    StartCoroutine(Wait());
    if (SceneObject* bar = slider.Get()) bar->SetActive(false);
    if (SceneObject* panel = levelNotCompletePanel.Get()) panel->SetActive(true);
    if (Ball* ball = GetEngine().FindObjectOfType<Ball>()) ball->SetEnabled(false);
}

// The stored level is left as it is, so the reload brings no progress.
void GameManager::RestartLevel() { ReloadActiveScene(); }

void GameManager::PlayAganin() { ReloadActiveScene(); }

void GameManager::NextLevelTemp() { AdvanceOnce(); }

// The button and the automatic advance may both come in the frame before the reload takes effect.
void GameManager::AdvanceOnce() {
    // Without this check, a button press just before the 4.2 s are up would raise the stored level
    // twice and skip one.
    if (advanced) return;
    advanced = true;
    // A replayed level (or the maze of the day) goes back to the stored one, which it has not passed.
    PM::LevelReplay& replay = PM::LevelReplay::Of(GetEngine());
    if (replay.Index() >= 0 || replay.Daily()) replay.End();
    else RaiseStoredLevel(GetEngine());
    ReloadActiveScene();
}

void GameManager::ReloadActiveScene() { GetEngine().scenes.LoadScene(GetEngine().scenes.GetActiveScene().buildIndex); }

}  // namespace PM
