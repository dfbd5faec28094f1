#pragma once

#include <cstdint>

#include "tic_tac_toe/board.h"
#include "tic_tac_toe/search.h"

namespace tic_tac_toe {

// The logic half of the tic-tac-toe component: the board, the cell values and the computer's
// search depth, with the rule and search operations as members, so the component that derives
// from it calls them as `FindBestMove(Board)` and `GetGameOverDirection()`.
class TicTacToeLogic {
public:
    Grid Board{};
    static constexpr int32_t length = kLength;
    static constexpr int32_t human = kHuman;
    static constexpr int32_t ai = kAi;
    static constexpr int32_t empty = kEmpty;

    bool IsMoveLeft(const Grid& board) const;
    int32_t EvaluateScore(const Grid& board) const;
    int32_t MiniMax(const Grid& board, int32_t depth, bool isMax) const;
    // The computer's move at `difficulty`; (-1, -1) when no cell is free.
    Move FindBestMove(const Grid& board) const;
    // The completed line of `Board`.
    GameOverDirection GetGameOverDirection() const;

protected:
    // Plies searched after the computer's trial move; the match flow redraws it for every new game.
    int32_t difficulty = 10;
};

}  // namespace tic_tac_toe
