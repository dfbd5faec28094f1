#pragma once

#include <cstdint>

#include "platform/core/component.h"
#include "platform/core/engine.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "platform/core/static_instance.h"
#include "platform/ui/graphics.h"

namespace Plummet {

// The falling ball's screens: the tap-to-play button, the lives, the running score and the
// game-over panel; also leaves the death effect where the ball died.
class UIManager : public platform::Component {
public:
    static inline platform::StaticInstance<UIManager> Instance;

    platform::Handle<platform::SceneObject> gameOverPanel;
    platform::Handle<platform::SceneObject> tapToPlayButton;
    platform::Handle<platform::Text> healthText;
    platform::Handle<platform::Text> scoreText;
    platform::Handle<platform::Text> gameOverScoreText;
    platform::Handle<platform::Text> bestScoreText;
    platform::Prefab deathEffect;
    int32_t health = 3;

    void Play();
    void GameOverPanel();
    // Loads the active scene again by its scene number.
    void PlayAgain();
    void UpdateGameOverPanel(int32_t score, int32_t bestScore);
    void UpDateScore(int32_t score);

    void IncreaseHealth();
    void DecreaseHealth();
    // Leaves a copy of the death effect at the placement, with no parent; nothing removes it.
    void DeathEffect(const platform::Transform& t);

protected:
    void Awake() override;

private:
    void ShowHealth();
};

}  // namespace Plummet
