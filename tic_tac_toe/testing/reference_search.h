#pragma once

// The opponent's search exactly as the game defines it: no memo, no pruning, trial marks written
// into the grid and taken back. Tests and benchmarks hold the fast search to it.

#include <algorithm>
#include <cstdint>

#include "tic_tac_toe/board.h"
#include "tic_tac_toe/search.h"

namespace tic_tac_toe::reference {

struct Counter {
    int64_t miniMaxCalls = 0;
};

inline int32_t MiniMax(Grid& board, int32_t depth, bool isMax, Counter* counter = nullptr) {
    if (counter != nullptr) ++counter->miniMaxCalls;
    const int32_t score = EvaluateScore(board);
    if (score == 10 || score == -10) return score;
    if (depth == 0 || !IsMoveLeft(board)) return score;
    int32_t best = isMax ? -10000000 : 10000000;
    for (int i = 0; i < kLength; ++i) {
        for (int j = 0; j < kLength; ++j) {
            if (board[i][j] != kEmpty) continue;
            board[i][j] = isMax ? kAi : kHuman;
            const int32_t value = MiniMax(board, depth - 1, !isMax, counter);
            board[i][j] = kEmpty;
            best = isMax ? std::max(value, best) : std::min(value, best);
        }
    }
    return best;
}

inline Move FindBestMove(Grid& board, int32_t difficulty, Counter* counter = nullptr) {
    int32_t bestValue = -10000000;
    Move bestMove = kNoMove;
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            if (board[i][j] != kEmpty) continue;
            board[i][j] = kAi;
            const int32_t value = MiniMax(board, difficulty, false, counter);
            board[i][j] = kEmpty;
            if (value > bestValue) {
                bestValue = value;
                bestMove = {i, j};
            }
        }
    }
    return bestMove;
}

}  // namespace tic_tac_toe::reference
