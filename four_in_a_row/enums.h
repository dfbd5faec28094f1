#pragma once

#include <cstdint>

namespace FIAR {

// Whose turn it is and who has won; the match flow reports a draw as winner 0.
enum class Player : int32_t { Human = 1, Ai = 2 };

// The values held by board cells.
enum class CellType : int32_t { Empty = 0, Human = 1, Ai = 2 };

// Outcome of a game, from the human's side.
enum class GameResult : int32_t { Human = 1, Ai = -1, tie = 0 };

// The eight directions of a line of pieces.
enum class GameWinDirection : int32_t {
    right = 0,
    left = 1,
    up = 2,
    down = 3,
    rightDiagonalUp = 4,
    rightDiagonalDown = 5,
    leftDiagonalUp = 6,
    leftDiagonalDown = 7,
};

// Panels, and which game asked for the game-over panel.
enum class Panel : int32_t { TicTacToe = 1, FourInARow = 2, GameOverButtons = 3 };

}  // namespace FIAR
