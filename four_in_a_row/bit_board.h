#pragma once

#include <cstdint>

#include "four_in_a_row/board.h"

namespace FIAR {

// The board as three cell sets for the search: cell [r, c] is bit 7c + r. The seventh bit of
// every column is never set, so shifted line tests cannot run from one column into the next.
// Cells holding a value other than 0, 1 or 2 are in none of the sets: taken, but nobody's.
struct BitBoard {
    uint64_t ai = 0;
    uint64_t human = 0;
    uint64_t empty = 0;
};

inline constexpr int32_t kColumnBits = row_count + 1;

constexpr uint64_t CellBit(int32_t row, int32_t col) {
    return uint64_t{1} << (col * kColumnBits + row);
}

constexpr uint64_t ColumnMask(int32_t col) {
    return ((uint64_t{1} << row_count) - 1) << (col * kColumnBits);
}

// The top cell of every column: a column is playable while its bit here is empty.
inline constexpr uint64_t kTopRow = [] {
    uint64_t mask = 0;
    for (int32_t c = 0; c < col_count; ++c) mask |= CellBit(row_count - 1, c);
    return mask;
}();

// Bit distance between neighbouring cells of a line.
inline constexpr int kVerticalStep = 1;
inline constexpr int kHorizontalStep = kColumnBits;
inline constexpr int kRisingStep = kColumnBits + 1;
inline constexpr int kFallingStep = kColumnBits - 1;

// The cells of the grid that hold exactly `value`.
inline uint64_t CellsHolding(const Grid& board, int32_t value) {
    uint64_t mask = 0;
    for (int32_t r = 0; r < row_count; ++r) {
        for (int32_t c = 0; c < col_count; ++c) {
            if (board[r][c] == value) mask |= CellBit(r, c);
        }
    }
    return mask;
}

inline BitBoard ToBitBoard(const Grid& board) {
    return {CellsHolding(board, ai_piece), CellsHolding(board, player_piece), CellsHolding(board, 0)};
}

// True when the set holds four cells in a line in any direction.
inline bool HasFour(uint64_t cells) {
    uint64_t pairs = cells & (cells >> kVerticalStep);
    if (pairs & (pairs >> (2 * kVerticalStep))) return true;
    pairs = cells & (cells >> kHorizontalStep);
    if (pairs & (pairs >> (2 * kHorizontalStep))) return true;
    pairs = cells & (cells >> kRisingStep);
    if (pairs & (pairs >> (2 * kRisingStep))) return true;
    pairs = cells & (cells >> kFallingStep);
    return (pairs & (pairs >> (2 * kFallingStep))) != 0;
}

// The lowest empty cell of a column, or 0 when it has none.
inline uint64_t LowestEmpty(uint64_t empty, int32_t col) {
    const uint64_t open = empty & ColumnMask(col);
    return open & (~open + 1);
}

}  // namespace FIAR
