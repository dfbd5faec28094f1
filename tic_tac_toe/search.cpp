#include "tic_tac_toe/search.h"

#include <algorithm>

namespace tic_tac_toe {
namespace {

constexpr int32_t kMaxStart = -10000000;
constexpr int32_t kMinStart = 10000000;

constexpr std::array<int, 9> kPow3 = {1, 3, 9, 27, 81, 243, 729, 2187, 6561};

// Cells as row-major indices, in the order EvaluateScore checks them.
constexpr int kLines[8][3] = {{0, 1, 2}, {3, 4, 5}, {6, 7, 8}, {0, 3, 6},
                              {1, 4, 7}, {2, 5, 8}, {0, 4, 8}, {2, 4, 6}};

constinit MiniMaxMemo sharedMemo;

// EvaluateScore over row-major cells that hold only the three cell values.
int32_t Score(const std::array<int8_t, 9>& cells) {
    for (const auto& line : kLines) {
        const int8_t mark = cells[line[0]];
        if (mark != kEmpty && mark == cells[line[1]] && mark == cells[line[2]]) {
            return mark == kHuman ? kHumanWinScore : kAiWinScore;
        }
    }
    return 0;
}

// Memo entries: 0 unknown, else value / 10 + 2.
int8_t Encode(int32_t value) { return static_cast<int8_t>(value / kAiWinScore + 2); }
int32_t Decode(int8_t entry) { return (entry - 2) * kAiWinScore; }

// Plies that matter: a search never goes deeper than the free cells, and a negative depth never
// reaches zero, so both mean "to the end".
int EffectivePlies(int32_t depth, int freeCells) {
    if (depth < 0 || depth > freeCells) return freeCells;
    return depth;
}

// Boards with foreign cell values: the plain search, on a copy. Callers bound the depth to 0..9,
// which searches the same tree and keeps depth - 1 from overflowing.
int32_t UnkeyedMiniMax(Grid& board, int32_t depth, bool isMax) {
    const int32_t score = EvaluateScore(board);
    if (score == kAiWinScore || score == kHumanWinScore) return score;
    if (depth == 0 || !IsMoveLeft(board)) return score;
    int32_t best = isMax ? kMaxStart : kMinStart;
    for (auto& row : board) {
        for (auto& cell : row) {
            if (cell != kEmpty) continue;
            cell = isMax ? kAi : kHuman;
            const int32_t value = UnkeyedMiniMax(board, depth - 1, !isMax);
            cell = kEmpty;
            best = isMax ? std::max(value, best) : std::min(value, best);
        }
    }
    return best;
}

// Row-major cells, base-3 code and free-cell count of a board; false if a cell holds a foreign value.
bool Key(const Grid& board, std::array<int8_t, 9>& cells, int& code, int& freeCells) {
    code = 0;
    freeCells = 0;
    for (int k = 0; k < 9; ++k) {
        const int32_t cell = board[k / 3][k % 3];
        if (cell != kEmpty && cell != kHuman && cell != kAi) return false;
        cells[k] = static_cast<int8_t>(cell);
        code += cell * kPow3[k];
        if (cell == kEmpty) ++freeCells;
    }
    return true;
}

}  // namespace

MiniMaxMemo& MiniMaxMemo::Shared() { return sharedMemo; }

void MiniMaxMemo::Clear() {
    for (auto& entry : entries_) entry.store(0, std::memory_order_relaxed);
}

int32_t MiniMaxMemo::Search(std::array<int8_t, 9>& cells, int code, int freeCells, int plies, bool isMax) {
    std::atomic<int8_t>& entry = entries_[(code * kPlies + plies) * 2 + (isMax ? 1 : 0)];
    if (const int8_t known = entry.load(std::memory_order_relaxed); known != 0) return Decode(known);

    int32_t result = Score(cells);
    if (result == 0 && plies > 0 && freeCells > 0) {
        // At least one free cell, so the start bounds never survive into the result.
        const int8_t mark = static_cast<int8_t>(isMax ? kAi : kHuman);
        result = isMax ? kMaxStart : kMinStart;
        for (int k = 0; k < 9; ++k) {
            if (cells[k] != kEmpty) continue;
            cells[k] = mark;
            const int32_t value = Search(cells, code + mark * kPow3[k], freeCells - 1, plies - 1, !isMax);
            cells[k] = kEmpty;
            result = isMax ? std::max(value, result) : std::min(value, result);
        }
    }
    entry.store(Encode(result), std::memory_order_relaxed);
    return result;
}

int32_t MiniMaxMemo::MiniMax(const Grid& board, int32_t depth, bool isMax) {
    std::array<int8_t, 9> cells{};
    int code = 0;
    int freeCells = 0;
    if (!Key(board, cells, code, freeCells)) {
        Grid copy = board;
        return UnkeyedMiniMax(copy, EffectivePlies(depth, 9), isMax);
    }
    return Search(cells, code, freeCells, EffectivePlies(depth, freeCells), isMax);
}

Move MiniMaxMemo::FindBestMove(const Grid& board, int32_t depth) {
    std::array<int8_t, 9> cells{};
    int code = 0;
    int freeCells = 0;
    const bool keyed = Key(board, cells, code, freeCells);
    Grid copy = board;
    int32_t bestValue = kMaxStart;
    Move bestMove = kNoMove;
    for (int k = 0; k < 9; ++k) {
        const int i = k / 3;
        const int j = k % 3;
        if (board[i][j] != kEmpty) continue;
        int32_t value = 0;
        if (keyed) {
            cells[k] = static_cast<int8_t>(kAi);
            value = Search(cells, code + kAi * kPow3[k], freeCells - 1, EffectivePlies(depth, freeCells - 1), false);
            cells[k] = static_cast<int8_t>(kEmpty);
        } else {
            copy[i][j] = kAi;
            value = UnkeyedMiniMax(copy, EffectivePlies(depth, 9), false);
            copy[i][j] = kEmpty;
        }
        if (value > bestValue) {
            bestValue = value;
            bestMove = {i, j};
        }
    }
    return bestMove;
}

int32_t MiniMax(const Grid& board, int32_t depth, bool isMax) {
    return MiniMaxMemo::Shared().MiniMax(board, depth, isMax);
}

Move FindBestMove(const Grid& board, int32_t depth) { return MiniMaxMemo::Shared().FindBestMove(board, depth); }

}  // namespace tic_tac_toe
