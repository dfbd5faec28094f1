#pragma once

#include <array>
#include <cstdint>

#include "four_in_a_row/board.h"

namespace FIAR {

// The 69 windows of four cells that can hold a line: 24 horizontal, 21 vertical and 12 along
// each diagonal. Scores are sums over windows, so their order here does not matter.
inline constexpr int32_t kWindowCount = 69;
using Window = std::array<CellPosition, window_length>;

inline constexpr std::array<Window, kWindowCount> kWindows = [] {
    std::array<Window, kWindowCount> windows{};
    int32_t next = 0;
    const auto add = [&](int32_t row, int32_t col, int32_t rowStep, int32_t colStep) {
        for (int32_t i = 0; i < window_length; ++i) {
            windows[next][i] = {row + i * rowStep, col + i * colStep};
        }
        ++next;
    };
    for (int32_t r = 0; r < row_count; ++r) {
        for (int32_t c = 0; c <= col_count - window_length; ++c) add(r, c, 0, 1);
    }
    for (int32_t c = 0; c < col_count; ++c) {
        for (int32_t r = 0; r <= row_count - window_length; ++r) add(r, c, 1, 0);
    }
    for (int32_t r = 0; r <= row_count - window_length; ++r) {
        for (int32_t c = 0; c <= col_count - window_length; ++c) {
            add(r, c, 1, 1);
            add(r + window_length - 1, c, -1, 1);
        }
    }
    return windows;
}();

// The score of one window from the counts of the scoring side's pieces, empty cells and the
// opponent's pieces; cells holding anything else count as none of these.
constexpr int32_t WindowScore(int32_t own, int32_t empty, int32_t opposing) {
    int32_t score = 0;
    if (own == 4) {
        score = 100;
    } else if (own == 3 && empty == 1) {
        score = 50;
    } else if (own == 2 && empty == 2) {
        score = 20;
    }
    if (opposing == 3 && empty == 1) score -= 40;
    return score;
}

inline constexpr int32_t kCentreColumn = col_count / 2;
inline constexpr int32_t kCentreBonus = 30;

}  // namespace FIAR
