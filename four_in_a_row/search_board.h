#pragma once

#include <array>
#include <bit>
#include <cstdint>

#include "four_in_a_row/board.h"
#include "four_in_a_row/windows.h"

namespace FIAR {

namespace search_tables {

// Cell [r, c] is bit 7c + r of a cell set; the seventh bit of each column stays clear.
inline constexpr int32_t kColumnBits = row_count + 1;
inline constexpr int32_t kCellBits = col_count * kColumnBits;

constexpr uint64_t CellBit(int32_t row, int32_t col) {
    return uint64_t{1} << (col * kColumnBits + row);
}
constexpr uint64_t ColumnMask(int32_t col) {
    return ((uint64_t{1} << row_count) - 1) << (col * kColumnBits);
}
inline constexpr uint64_t kTopRow = [] {
    uint64_t mask = 0;
    for (int32_t c = 0; c < col_count; ++c) mask |= CellBit(row_count - 1, c);
    return mask;
}();

// A window's byte: computer pieces + 5 x human pieces + 25 x cells of any other value.
inline constexpr int32_t kAiUnit = 1;
inline constexpr int32_t kHumanUnit = 5;
inline constexpr int32_t kOtherUnit = 25;
inline constexpr int32_t kCodes = 125;
inline constexpr int32_t kAiFour = 4 * kAiUnit;
inline constexpr int32_t kHumanFour = 4 * kHumanUnit;

// The computer's score of a window, by its byte.
inline constexpr std::array<int32_t, kCodes> kCodeScore = [] {
    std::array<int32_t, kCodes> scores{};
    for (int32_t ai = 0; ai <= window_length; ++ai) {
        for (int32_t human = 0; ai + human <= window_length; ++human) {
            for (int32_t other = 0; ai + human + other <= window_length; ++other) {
                scores[ai * kAiUnit + human * kHumanUnit + other * kOtherUnit] =
                    WindowScore(ai, window_length - ai - human - other, human);
            }
        }
    }
    return scores;
}();

// How a window's score changes when one of its empty cells takes a piece worth `unit`.
constexpr std::array<int32_t, kCodes> ScoreChange(int32_t unit) {
    std::array<int32_t, kCodes> change{};
    for (int32_t code = 0; code + unit < kCodes; ++code) {
        change[code] = kCodeScore[code + unit] - kCodeScore[code];
    }
    return change;
}
inline constexpr std::array<int32_t, kCodes> kAiChange = ScoreChange(kAiUnit);
inline constexpr std::array<int32_t, kCodes> kHumanChange = ScoreChange(kHumanUnit);

// The windows through each cell, by cell bit; a cell lies in at most 13.
struct CellWindows {
    int32_t count = 0;
    std::array<uint8_t, 13> windows{};
};
inline constexpr std::array<CellWindows, kCellBits> kWindowsOfCell = [] {
    std::array<CellWindows, kCellBits> table{};
    for (int32_t w = 0; w < kWindowCount; ++w) {
        for (const CellPosition& cell : kWindows[w]) {
            CellWindows& entry = table[cell.col * kColumnBits + cell.row];
            entry.windows[entry.count++] = static_cast<uint8_t>(w);
        }
    }
    return table;
}();

}  // namespace search_tables

// The board as the search keeps it: which cells are empty, and for every window the counts of
// the computer's pieces, the human's pieces and cells of any other value, packed in one byte.
// A move updates only the windows through its cell, which keeps the computer's static score
// current and tells whether the move made four in a line. Copying one costs a few words and no
// allocation.
class SearchBoard {
public:
    explicit SearchBoard(const Grid& board);

    // Whether the column's top cell is empty; the search only plays such columns.
    bool IsPlayable(int32_t col) const {
        return (empty_ & search_tables::CellBit(row_count - 1, col)) != 0;
    }
    bool HasPlayable() const { return (empty_ & search_tables::kTopRow) != 0; }

    // Drops `piece` (the computer's or the human's) into the lowest empty cell of a playable
    // column: the cell GetNextOpenRow finds.
    void Play(int32_t col, int32_t piece) {
        using namespace search_tables;
        const uint64_t open = empty_ & ColumnMask(col);
        const uint64_t bit = open & (~open + 1);
        empty_ ^= bit;
        const int32_t cell = std::countr_zero(bit);
        if (piece == ai_piece) {
            Place<kAiUnit, kAiFour>(cell, kAiChange, aiWon_);
            if (col == kCentreColumn) score_ += kCentreBonus;
        } else {
            Place<kHumanUnit, kHumanFour>(cell, kHumanChange, humanWon_);
        }
    }

    bool AiWon() const { return aiWon_; }
    bool HumanWon() const { return humanWon_; }
    // ScorePosition(board, ai_piece) of the current board.
    int32_t Score() const { return score_; }

private:
    template <int32_t kUnit, int32_t kFour>
    void Place(int32_t cell, const std::array<int32_t, search_tables::kCodes>& change, bool& won) {
        const search_tables::CellWindows& through = search_tables::kWindowsOfCell[cell];
        for (int32_t i = 0; i < through.count; ++i) {
            uint8_t& code = windows_[through.windows[i]];
            score_ += change[code];
            code = static_cast<uint8_t>(code + kUnit);
            won |= code == kFour;
        }
    }

    uint64_t empty_ = 0;
    int32_t score_ = 0;
    bool aiWon_ = false;
    bool humanWon_ = false;
    std::array<uint8_t, kWindowCount> windows_{};
};

}  // namespace FIAR
