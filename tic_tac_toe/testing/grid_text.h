#pragma once

#include <string_view>

#include "tic_tac_toe/board.h"

namespace tic_tac_toe::testing {

// A board from nine cells in row-major order: 'O' the player, 'X' the computer, '.' free, a digit
// that value as it is; spaces and '/' are skipped, so "OO. / ... / ..X" reads row by row.
inline Grid GridFromText(std::string_view text) {
    Grid grid{};
    int k = 0;
    for (const char c : text) {
        if (c == ' ' || c == '/') continue;
        if (k >= 9) break;
        int32_t value = kEmpty;
        if (c == 'O') value = kHuman;
        else if (c == 'X') value = kAi;
        else if (c >= '0' && c <= '9') value = c - '0';
        grid[k / 3][k % 3] = value;
        ++k;
    }
    return grid;
}

}  // namespace tic_tac_toe::testing
