#pragma once

#include "platform/core/component.h"
#include "platform/core/static_instance.h"

// The board games' shared flags and their game-over step (four in a row and tic-tac-toe).
class GameManager : public platform::Component {
public:
    static inline platform::StaticInstance<GameManager> Instance;

    bool isGameStart = false;
    bool isGameOver = false;

    // Meant to be bound to a control.
    void StartGame() { isGameStart = true; }
    // Vibrates once when the vibration switch is on, then marks the game as ended.
    void GameOver();

protected:
    void Awake() override;
};
