#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/engine.h"
#include "platform/core/handle.h"
#include "platform/core/static_instance.h"
#include "platform/core/routine.h"
#include "platform/ui/controls.h"
#include "tic_tac_toe/logic.h"
#include "tic_tac_toe/picture.h"

// The tic-tac-toe match: the nine cell buttons over the board, the player's clicks, the computer's
// turn after a short pause, the mark fill animation, the end of a game and who opens the next one.
class TicTacToe : public platform::Component, public tic_tac_toe::TicTacToeLogic {
public:
    static inline platform::StaticInstance<TicTacToe> Instance;

    // The nine cell buttons in row-major order: entry 3 * i + j is row i, column j.
    std::vector<platform::Handle<platform::Button>> Cells;
    std::array<std::array<platform::Handle<platform::Button>, 3>, 3> GameBoard{};

    tic_tac_toe::Picture transpanrent;  // a free cell
    tic_tac_toe::Picture O;             // the player's mark
    tic_tac_toe::Picture X;             // the computer's mark

    // What lasts one launch of the app, across reloads of the scene: held by the launch's engine.
    struct Launch {
        // Result of the last finished game: 0 draw, 1 the player won, 2 the computer won.
        int32_t previousWinState = 1;
    };
    static Launch& ThisLaunch(platform::Engine& engine) { return engine.Extension<Launch>(); }

    // Clears the board for a new game; 1 s later the loser of the last game opens.
    void ResetGame();

    // Whose turn it is (human or ai; -1 before the scene has started) and the current search depth.
    int32_t Player() const { return player; }
    int32_t Difficulty() const { return difficulty; }
    // True from ResetGame until the opener of the new game is decided; the board ignores clicks then.
    bool IsOpening() const { return opening; }

protected:
    void Start() override;

private:
    platform::Routine SetTurn();
    void SetPlayer(int32_t _player);
    void ButtonCallBack(int32_t i, int32_t j);
    void FillAnimation(int32_t i, int32_t j, const tic_tac_toe::Picture& _sprite);
    platform::Routine AiTurn();
    platform::Image* CellImage(int32_t i, int32_t j) const;

    int32_t player = -1;
    bool opening = false;
};
