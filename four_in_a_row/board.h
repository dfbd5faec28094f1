#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace FIAR {

// Board constants. Row 0 is the bottom row, column 3 the centre one.
inline constexpr int32_t row_count = 6;
inline constexpr int32_t col_count = 7;
inline constexpr int32_t player_piece = 1;
inline constexpr int32_t ai_piece = 2;
inline constexpr int32_t window_length = 4;

// The board, indexed [row][column]; cells hold the CellType values 0, 1 and 2.
using Grid = std::array<std::array<int32_t, col_count>, row_count>;

// A cell, row first.
struct CellPosition {
    int32_t row = 0;
    int32_t col = 0;
    bool operator==(const CellPosition&) const = default;
};

// Writes `piece` into [row, col] whatever the cell holds; a cell outside the board is ignored.
void DropPiece(Grid& board, int32_t row, int32_t col, int32_t piece);

// True when the top cell of the column is empty, i.e. the column can take a piece.
bool IsValidLocation(const Grid& board, int32_t col);

// The lowest empty row of the column, searched from row 0 up; 0 for a full column (or one
// outside the board), so callers check IsValidLocation first.
int32_t GetNextOpenRow(const Grid& board, int32_t col);

// True when four cells in a line hold `piece`.
bool WinningMove(const Grid& board, int32_t piece);

// The four cells of the first line of `piece`, in line order, or an empty list. Lines are
// scanned horizontal, vertical, rising diagonal, falling diagonal; within each by column, then
// row, both ascending. A falling diagonal is listed from its top-left cell down.
std::vector<CellPosition> GetWinPosition(const Grid& board, int32_t piece);

// True when any of the 42 cells is empty, scanning rows from the bottom, columns left to right.
// The table's own HasMove() is this test on its live board.
bool HasMove(const Grid& board);

// True when the human has four in a line, or the computer has, or no column is playable.
bool IsTerminalNode(const Grid& board);

// The playable columns in ascending order.
std::vector<int32_t> GetValidLocations(const Grid& board);

}  // namespace FIAR
