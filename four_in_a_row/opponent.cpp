#include "four_in_a_row/opponent.h"

#include <algorithm>

#include "four_in_a_row/bit_board.h"

namespace FIAR {

namespace {

constexpr int32_t kNoColumn = -1;
constexpr int32_t kCentreColumn = col_count / 2;
constexpr int32_t kCentreBonus = 30;

// Window values of EvaluateWindow.
constexpr int32_t kFourScore = 100;
constexpr int32_t kThreeScore = 50;
constexpr int32_t kTwoScore = 20;
constexpr int32_t kOpposingThreePenalty = 40;

// The cells where windows of each direction start, so that all four cells are on the board.
constexpr uint64_t StartCells(int32_t colLast, int32_t rowFirst, int32_t rowLast) {
    uint64_t mask = 0;
    for (int32_t c = 0; c <= colLast; ++c) {
        for (int32_t r = rowFirst; r <= rowLast; ++r) mask |= CellBit(r, c);
    }
    return mask;
}
constexpr int32_t kLastStartCol = col_count - window_length;
constexpr int32_t kLastStartRow = row_count - window_length;
constexpr uint64_t kVerticalStarts = StartCells(col_count - 1, 0, kLastStartRow);
constexpr uint64_t kHorizontalStarts = StartCells(kLastStartCol, 0, row_count - 1);
constexpr uint64_t kRisingStarts = StartCells(kLastStartCol, 0, kLastStartRow);
constexpr uint64_t kFallingStarts = StartCells(kLastStartCol, window_length - 1, row_count - 1);

// How many of the four cells of each window hold a set's bit, counted bit-parallel over all
// window starts at once: the window's first two cells and last two cells are summed as pairs,
// each pair giving a sum bit and a carry bit.
struct WindowCounts {
    uint64_t lowSum, lowCarry, highSum, highCarry;

    uint64_t Four() const { return lowCarry & highCarry; }
    uint64_t Three() const { return (lowCarry & highSum) | (highCarry & lowSum); }
    uint64_t Two() const {
        return (lowCarry & ~(highCarry | highSum)) | (highCarry & ~(lowCarry | lowSum)) |
               (lowSum & highSum);
    }
    uint64_t One() const {
        return (lowSum & ~(highCarry | highSum)) | (highSum & ~(lowCarry | lowSum));
    }
};

template <int kStep>
WindowCounts CountWindows(uint64_t cells) {
    const uint64_t first = cells;
    const uint64_t second = cells >> kStep;
    const uint64_t third = cells >> (2 * kStep);
    const uint64_t fourth = cells >> (3 * kStep);
    return {first ^ second, first & second, third ^ fourth, third & fourth};
}

// Bit count without a library call: portable builds have no popcount instruction to rely on.
int32_t Count(uint64_t cells) {
    cells -= (cells >> 1) & 0x5555555555555555u;
    cells = (cells & 0x3333333333333333u) + ((cells >> 2) & 0x3333333333333333u);
    cells = (cells + (cells >> 4)) & 0x0F0F0F0F0F0F0F0Fu;
    return static_cast<int32_t>((cells * 0x0101010101010101u) >> 56);
}

template <int kStep>
int32_t DirectionScore(uint64_t own, uint64_t opposing, uint64_t empty, uint64_t starts) {
    const WindowCounts ownCounts = CountWindows<kStep>(own);
    const WindowCounts emptyCounts = CountWindows<kStep>(empty);
    const WindowCounts opposingCounts = CountWindows<kStep>(opposing);
    const uint64_t oneEmpty = emptyCounts.One() & starts;
    return kFourScore * Count(ownCounts.Four() & starts) +
           kThreeScore * Count(ownCounts.Three() & oneEmpty) +
           kTwoScore * Count(ownCounts.Two() & emptyCounts.Two() & starts) -
           kOpposingThreePenalty * Count(opposingCounts.Three() & oneEmpty);
}

// ScorePosition over cell sets: the same sum as scoring every window, without building any.
int32_t StaticScore(uint64_t own, uint64_t opposing, uint64_t empty) {
    return kCentreBonus * Count(own & ColumnMask(kCentreColumn)) +
           DirectionScore<kHorizontalStep>(own, opposing, empty, kHorizontalStarts) +
           DirectionScore<kVerticalStep>(own, opposing, empty, kVerticalStarts) +
           DirectionScore<kRisingStep>(own, opposing, empty, kRisingStarts) +
           DirectionScore<kFallingStep>(own, opposing, empty, kFallingStarts);
}

struct Node {
    int32_t column;
    double value;
};

// The search on cell sets. Its steps, bounds and comparisons are those of Minimax on a grid, so
// it prunes the same columns and settles ties the same way; each trial move is a copy of three
// words on the stack.
template <bool kIsMax>
Node Search(const BitBoard& board, int32_t depth, double alpha, double beta) {
    const uint64_t playable = board.empty & kTopRow;
    const bool aiWins = HasFour(board.ai);
    const bool humanWins = HasFour(board.human);
    if (humanWins || aiWins || playable == 0) {
        return {kNoColumn, aiWins ? kWinValue : humanWins ? -kWinValue : 0.0};
    }
    if (depth == 0) {
        return {kNoColumn, static_cast<double>(StaticScore(board.ai, board.human, board.empty))};
    }
    Node best{kNoColumn, kIsMax ? -kInfinity : kInfinity};
    for (int32_t col = 0; col < col_count; ++col) {
        if ((playable & CellBit(row_count - 1, col)) == 0) continue;
        const uint64_t cell = LowestEmpty(board.empty, col);
        BitBoard child = board;
        child.empty ^= cell;
        if constexpr (kIsMax) {
            child.ai |= cell;
            const double score = Search<false>(child, depth - 1, alpha, beta).value;
            if (score > best.value) best = {col, score};
            alpha = std::max(alpha, best.value);
        } else {
            child.human |= cell;
            const double score = Search<true>(child, depth - 1, alpha, beta).value;
            if (score < best.value) best = {col, score};
            beta = std::min(beta, best.value);
        }
        if (alpha >= beta) break;
    }
    return best;
}

}  // namespace

int32_t EvaluateWindow(std::span<const int32_t> window, int32_t piece) {
    const int32_t opposing = piece == player_piece ? ai_piece : player_piece;
    const auto own = std::count(window.begin(), window.end(), piece);
    const auto empty = std::count(window.begin(), window.end(), 0);
    const auto opposed = std::count(window.begin(), window.end(), opposing);
    int32_t score = 0;
    if (own == 4) {
        score = kFourScore;
    } else if (own == 3 && empty == 1) {
        score = kThreeScore;
    } else if (own == 2 && empty == 2) {
        score = kTwoScore;
    }
    if (opposed == 3 && empty == 1) score -= kOpposingThreePenalty;
    return score;
}

int32_t ScorePosition(const Grid& board, int32_t piece) {
    const int32_t opposing = piece == player_piece ? ai_piece : player_piece;
    return StaticScore(CellsHolding(board, piece), CellsHolding(board, opposing),
                       CellsHolding(board, 0));
}

SearchResult Minimax(const Grid& board, int32_t depth, double alpha, double beta, bool isMax) {
    const BitBoard cells = ToBitBoard(board);
    const Node node = isMax ? Search<true>(cells, depth, alpha, beta)
                            : Search<false>(cells, depth, alpha, beta);
    SearchResult result{std::nullopt, node.value};
    if (node.column != kNoColumn) result.column = node.column;
    return result;
}

}  // namespace FIAR
