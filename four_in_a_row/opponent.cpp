/*
 * Chooses a column by playing moves ahead and valuing the boards where the search stops. Minimax
 * packs the grid into a SearchBoard once; Search then plays each move on a copy, so sibling
 * branches never see each other's pieces and no move has to be undone. EvaluateWindow and
 * ScorePosition work out static scores directly from cells.
 */
#include "four_in_a_row/opponent.h"

#include <algorithm>

#include "four_in_a_row/search_board.h"
#include "four_in_a_row/windows.h"

namespace FIAR {

namespace {

constexpr int32_t kNoColumn = -1;

struct Node {
    int32_t column;
    double value;
};

// Minimax on the search board. Its steps, bounds and comparisons are those of the step-by-step
// grid search (testing/reference_search.h), so it prunes the same columns and settles ties the
// same way; only the board's form differs.
template <bool kIsMax>
Node Search(const SearchBoard& board, int32_t depth, double alpha, double beta) {
    // Decided boards are settled before the depth test, so a win reached exactly at the horizon is
    // worth kWinValue and not a static score.
    if (board.HumanWon() || board.AiWon() || !board.HasPlayable()) {
        return {kNoColumn, board.AiWon() ? kWinValue : board.HumanWon() ? -kWinValue : 0.0};
    }
    if (depth == 0) return {kNoColumn, static_cast<double>(board.Score())};

    // The worst value for the side to move. Children return finite values and at least one column
    // is playable here, so the first one tried replaces it.
    Node best{kNoColumn, kIsMax ? -kInfinity : kInfinity};
    for (int32_t col = 0; col < col_count; ++col) {
        if (!board.IsPlayable(col)) continue;
        SearchBoard child = board;
        if constexpr (kIsMax) {
            child.Play(col, ai_piece);
            const double score = Search<false>(child, depth - 1, alpha, beta).value;
            if (score > best.value) best = {col, score};
            alpha = std::max(alpha, best.value);
        } else {
            child.Play(col, player_piece);
            const double score = Search<true>(child, depth - 1, alpha, beta).value;
            if (score < best.value) best = {col, score};
            beta = std::min(beta, best.value);
        }
        // If the human already has a line worth 20 (beta) and this maximising node reaches 50, the
        // human will avoid it, so its remaining columns cannot matter.
        if (alpha >= beta) break;
    }
    return best;
}

}  // namespace

int32_t EvaluateWindow(std::span<const int32_t> window, int32_t piece) {
    const int32_t opposing = piece == player_piece ? ai_piece : player_piece;
    const auto count = [&](int32_t value) {
        return static_cast<int32_t>(std::count(window.begin(), window.end(), value));
    };
    return WindowScore(count(piece), count(0), count(opposing));
}

int32_t ScorePosition(const Grid& board, int32_t piece) {
    const int32_t opposing = piece == player_piece ? ai_piece : player_piece;
    int32_t score = 0;
    for (int32_t r = 0; r < row_count; ++r) {
        if (board[r][kCentreColumn] == piece) score += kCentreBonus;
    }
    for (const Window& window : kWindows) {
        int32_t own = 0;
        int32_t empty = 0;
        int32_t opposed = 0;
        for (const CellPosition& cell : window) {
            // A value belonging to neither side adds to none of the counts, so they can total less
            // than four.
            const int32_t value = board[cell.row][cell.col];
            own += value == piece ? 1 : 0;
            empty += value == 0 ? 1 : 0;
            opposed += value == opposing ? 1 : 0;
        }
        score += WindowScore(own, empty, opposed);
    }
    return score;
}

SearchResult Minimax(const Grid& board, int32_t depth, double alpha, double beta, bool isMax) {
    const SearchBoard start(board);
    const Node node = isMax ? Search<true>(start, depth, alpha, beta)
                            : Search<false>(start, depth, alpha, beta);
    SearchResult result{std::nullopt, node.value};
    if (node.column != kNoColumn) result.column = node.column;
    return result;
}

}  // namespace FIAR
