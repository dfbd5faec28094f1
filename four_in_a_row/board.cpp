/*
 * Implements the rules on a plain grid: where a piece can land, who has four in a line and when
 * play ends. Nothing is kept between calls; each function judges the board it is given. A move
 * takes three steps: IsValidLocation accepts the column, GetNextOpenRow finds the row, and
 * DropPiece writes it without checking support or occupancy. WinningMove and GetWinPosition share
 * one scan, so the verdict and the listed cells agree.
 */
#include "four_in_a_row/board.h"

#include <optional>

namespace FIAR {

namespace {

bool InBoard(int32_t row, int32_t col) {
    return row >= 0 && row < row_count && col >= 0 && col < col_count;
}

// One pass of the line scan: windows start at [r, c] for the given ranges and step by
// (rowStep, colStep). Columns are the outer loop, rows the inner one.
struct LinePass {
    int32_t colFirst, colLast;
    int32_t rowFirst, rowLast;
    int32_t rowStep, colStep;
};

// The ranges keep every window on the board, which lets FirstLine index without checks. With 7
// columns the last horizontal start is 7 - 4 = 3, covering columns 3 to 6; the falling pass starts
// no lower than row 3, so its fourth cell is at row 0 or above.
constexpr std::array<LinePass, 4> kLinePasses{{
    {0, col_count - window_length, 0, row_count - 1, 0, 1},                   // horizontal
    {0, col_count - 1, 0, row_count - window_length, 1, 0},                   // vertical
    {0, col_count - window_length, 0, row_count - window_length, 1, 1},       // rising diagonal
    {0, col_count - window_length, window_length - 1, row_count - 1, -1, 1},  // falling diagonal
}};

using Line = std::array<CellPosition, window_length>;

// The first window, in scan order, whose cells all hold `piece`.
std::optional<Line> FirstLine(const Grid& board, int32_t piece) {
    for (const LinePass& pass : kLinePasses) {
        for (int32_t c = pass.colFirst; c <= pass.colLast; ++c) {
            for (int32_t r = pass.rowFirst; r <= pass.rowLast; ++r) {
                Line line;
                bool complete = true;
                for (int32_t i = 0; i < window_length && complete; ++i) {
                    line[i] = {r + i * pass.rowStep, c + i * pass.colStep};
                    complete = board[line[i].row][line[i].col] == piece;
                }
                if (complete) return line;
            }
        }
    }
    return std::nullopt;
}

}  // namespace

void DropPiece(Grid& board, int32_t row, int32_t col, int32_t piece) {
    if (InBoard(row, col)) board[row][col] = piece;
}

bool IsValidLocation(const Grid& board, int32_t col) {
    // With pieces stacked from row 0, the top cell fills last, so it alone tells whether there is
    // room. The bounds test must come first, as it keeps a bad column from indexing the grid.
    return InBoard(row_count - 1, col) && board[row_count - 1][col] == 0;
}

int32_t GetNextOpenRow(const Grid& board, int32_t col) {
    if (!InBoard(0, col)) return 0;
    for (int32_t r = 0; r < row_count; ++r) {
        if (board[r][col] == 0) return r;
    }
    return 0;
}

bool WinningMove(const Grid& board, int32_t piece) {
    return FirstLine(board, piece).has_value();
}

std::vector<CellPosition> GetWinPosition(const Grid& board, int32_t piece) {
    std::vector<CellPosition> cells;
    if (const std::optional<Line> line = FirstLine(board, piece)) {
        cells.assign(line->begin(), line->end());
    }
    return cells;
}

bool HasMove(const Grid& board) {
    for (int32_t r = 0; r < row_count; ++r) {
        for (int32_t c = 0; c < col_count; ++c) {
            if (board[r][c] == 0) return true;
        }
    }
    return false;
}

bool IsTerminalNode(const Grid& board) {
    return WinningMove(board, player_piece) || WinningMove(board, ai_piece) ||
           GetValidLocations(board).empty();
}

std::vector<int32_t> GetValidLocations(const Grid& board) {
    std::vector<int32_t> columns;
    for (int32_t c = 0; c < col_count; ++c) {
        if (IsValidLocation(board, c)) columns.push_back(c);
    }
    return columns;
}

}  // namespace FIAR
