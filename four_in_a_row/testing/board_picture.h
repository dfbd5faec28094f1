#pragma once

// Boards written as they are seen: six strings, the top row first; '.' empty, 'x' the human's
// piece, 'o' the computer's; anything else is empty.

#include <array>
#include <string_view>

#include "four_in_a_row/board.h"

namespace FIAR::testing {

inline Grid GridFromPicture(const std::array<std::string_view, row_count>& picture) {
    Grid board{};
    for (int32_t line = 0; line < row_count; ++line) {
        const int32_t r = row_count - 1 - line;
        for (int32_t c = 0; c < col_count && c < static_cast<int32_t>(picture[line].size()); ++c) {
            const char cell = picture[line][c];
            board[r][c] = cell == 'x' ? player_piece : cell == 'o' ? ai_piece : 0;
        }
    }
    return board;
}

// A full board without any line of four.
inline Grid DrawnBoard() {
    return GridFromPicture({
        "oooxooo",
        "xxxoxxx",
        "xxxoxxx",
        "oooxooo",
        "oooxooo",
        "xxxoxxx",
    });
}

}  // namespace FIAR::testing
