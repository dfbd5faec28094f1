/*
 * Holds the life count and pushes it, the scores and the panel states into scene objects through
 * handles, skipping a handle that yields no object. The life label is redrawn after each change
 * made here, while the score texts change when a caller passes new values.
 */
#include "falling_ball/ui_manager.h"

#include <string>

#include "platform/core/transform.h"

namespace Plummet {

namespace {
void SetText(const platform::Handle<platform::Text>& label, const std::string& text) {
    if (platform::Text* t = label.Get()) t->text = text;
}
}  // namespace

void UIManager::Awake() {
    ShowHealth();
    Instance.RegisterIfNoneLive(this);
}

void UIManager::Play() {
    if (platform::SceneObject* button = tapToPlayButton.Get()) button->SetActive(false);
}

void UIManager::GameOverPanel() {
    // health is public, so this redraw picks up a value written to the field directly, which by
    // itself leaves the label as it was.
    ShowHealth();
    if (platform::SceneObject* panel = gameOverPanel.Get()) panel->SetActive(true);
}

void UIManager::PlayAgain() {
    platform::SceneManager& scenes = GetEngine().scenes;
    scenes.LoadScene(scenes.GetActiveScene().buildIndex);
}

void UIManager::UpdateGameOverPanel(int32_t score, int32_t bestScore) {
    SetText(gameOverScoreText, "Your Score : " + std::to_string(score));
    SetText(bestScoreText, "Best Score : " + std::to_string(bestScore));
}

void UIManager::UpDateScore(int32_t score) { SetText(scoreText, std::to_string(score)); }

void UIManager::IncreaseHealth() {
    health = health + 1;
    ShowHealth();
}

void UIManager::DecreaseHealth() {
    health = health - 1;
    ShowHealth();
}

void UIManager::DeathEffect(const platform::Transform& t) {
    if (deathEffect) Instantiate(deathEffect, t.GetPosition(), t.GetRotation());
}

void UIManager::ShowHealth() { SetText(healthText, std::to_string(health)); }

}  // namespace Plummet
