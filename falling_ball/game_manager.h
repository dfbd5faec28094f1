#pragma once

#include "platform/core/component.h"
#include "platform/core/static_instance.h"

namespace Plummet {

// The falling ball's game state: waiting for the tap to play, playing, and over.
class GameManager : public platform::Component {
public:
    static inline platform::StaticInstance<GameManager> Instance;

    bool isGameStarted = false;
    bool isGameOver = false;

    // Meant for the tap-to-play button: hides it, starts the count and the music.
    void StartPlay();
    // The last life is gone: shows the game-over panel and stops the music.
    void GameOver();
    // Meant for the play-again button: an interstitial on every play again, then a fresh scene.
    void PlayAgain();

protected:
    void Awake() override;
};

}  // namespace Plummet
