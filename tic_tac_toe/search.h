#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <utility>

#include "tic_tac_toe/board.h"

namespace tic_tac_toe {

// (row, column) of a cell; (-1, -1) when there is none.
using Move = std::pair<int32_t, int32_t>;
inline constexpr Move kNoMove{-1, -1};

// Plain depth-limited minimax: the computer (isMax) maximises, the player minimises, scores carry
// no depth, and `depth` plies are searched (a negative depth searches to the end of the game).
// Returns -10, 0 or +10. The board is only read.
int32_t MiniMax(const Grid& board, int32_t depth, bool isMax);

// The computer's move: the first free cell in row-major order whose value
// MiniMax(board with the computer's mark there, depth, false) is highest; kNoMove on a full board.
Move FindBestMove(const Grid& board, int32_t depth);

// Remembered minimax values, filled as positions are met. A value depends only on the cells, the
// side to move and the plies left, and plies beyond the number of free cells change nothing, so
// one entry per (position, plies up to 9, side) holds for every later call: entries never go
// stale and the shared memo behind MiniMax and FindBestMove lives for the process. Boards holding
// anything other than the three cell values cannot be keyed and are searched without the memo.
//
// Entries are relaxed atomics: two threads filling the same entry store the same value.
// About 400 KB, so keep instances off the stack.
class MiniMaxMemo {
public:
    constexpr MiniMaxMemo() = default;
    MiniMaxMemo(const MiniMaxMemo&) = delete;
    MiniMaxMemo& operator=(const MiniMaxMemo&) = delete;

    int32_t MiniMax(const Grid& board, int32_t depth, bool isMax);
    Move FindBestMove(const Grid& board, int32_t depth);
    // Forgets every entry; for measuring a first search, never needed for correctness.
    void Clear();

    // The memo used by the free functions above.
    static MiniMaxMemo& Shared();

private:
    static constexpr int kPositions = 19683;  // 3^9
    static constexpr int kPlies = 10;         // 0 to 9 plies left
    static constexpr int kEntries = kPositions * kPlies * 2;

    int32_t Search(std::array<int8_t, 9>& cells, int code, int freeCells, int plies, bool isMax);

    std::array<std::atomic<int8_t>, kEntries> entries_{};
};

}  // namespace tic_tac_toe
