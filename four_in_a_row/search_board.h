#pragma once

#include <array>
#include <cstdint>

#include "four_in_a_row/board.h"
#include "four_in_a_row/windows.h"

namespace FIAR {

// The board as the search keeps it: which cells are empty, and for every window the counts of
// the computer's pieces, the human's pieces and cells of any other value, packed in one byte.
// A move updates only the windows through its cell, which also keeps the computer's static score
// and tells whether the move made four in a line. Copying it costs a few words and no allocation.
class SearchBoard {
public:
    // Cell [r, c] is bit 7c + r of the empty set; the seventh bit of each column is never set.
    static constexpr int32_t kColumnBits = row_count + 1;

    static constexpr uint64_t CellBit(int32_t row, int32_t col) {
        return uint64_t{1} << (col * kColumnBits + row);
    }

    explicit SearchBoard(const Grid& board);

    // Columns whose top cell is empty, as their top-cell bits.
    uint64_t Playable() const { return empty_ & kTopRow; }
    static constexpr uint64_t TopCell(int32_t col) { return CellBit(row_count - 1, col); }

    // Drops `piece` (the computer's or the human's) into the lowest empty cell of a playable
    // column.
    void Play(int32_t col, int32_t piece);

    bool AiWon() const { return aiWon_; }
    bool HumanWon() const { return humanWon_; }
    // ScorePosition(board, ai_piece) of the current board.
    int32_t Score() const { return score_; }

private:
    static constexpr uint64_t kTopRow = [] {
        uint64_t mask = 0;
        for (int32_t c = 0; c < col_count; ++c) mask |= TopCell(c);
        return mask;
    }();

    uint64_t empty_ = 0;
    int32_t score_ = 0;
    bool aiWon_ = false;
    bool humanWon_ = false;
    std::array<uint8_t, kWindowCount> windows_{};
};

}  // namespace FIAR
