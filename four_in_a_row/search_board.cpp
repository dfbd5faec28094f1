/*
 * Scans a grid once to build the search's packed form: empty cells as bits, each window as a byte,
 * with the starting score and win flags. Play updates these afterwards without another scan.
 */
#include "four_in_a_row/search_board.h"

namespace FIAR {

SearchBoard::SearchBoard(const Grid& board) {
    using namespace search_tables;
    for (int32_t r = 0; r < row_count; ++r) {
        for (int32_t c = 0; c < col_count; ++c) {
            if (board[r][c] == 0) empty_ |= CellBit(r, c);
            if (c == kCentreColumn && board[r][c] == ai_piece) score_ += kCentreBonus;
        }
    }
    for (int32_t w = 0; w < kWindowCount; ++w) {
        // Three computer pieces and one human piece give 3 + 5 = 8. The largest code is 4 x 25 =
        // 100, which fits the byte.
        int32_t code = 0;
        for (const CellPosition& cell : kWindows[w]) {
            const int32_t value = board[cell.row][cell.col];
            code += value == ai_piece ? kAiUnit : value == player_piece ? kHumanUnit
                                                : value == 0            ? 0
                                                                        : kOtherUnit;
        }
        windows_[w] = static_cast<uint8_t>(code);
        score_ += kCodeScore[code];
        aiWon_ |= code == kAiFour;
        humanWon_ |= code == kHumanFour;
    }
}

}  // namespace FIAR
