#include "four_in_a_row/opponent.h"

#include <algorithm>
#include <limits>

#include "four_in_a_row/windows.h"

namespace FIAR {

namespace {

constexpr int32_t kNoColumn = -1;
// A search never holds more boards than there are moves to make, plus the one it starts from.
constexpr size_t kMostNodes = static_cast<size_t>(row_count * col_count) + 1;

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
    SteppedMinimax search(board, depth, alpha, beta, isMax);
    search.Advance(std::numeric_limits<int64_t>::max());
    return search.Result();
}

// The recursion of the step-by-step grid search (testing/reference_search.h) kept as a path of
// boards: its steps, bounds and comparisons are the same, so it prunes the same columns and
// settles ties the same way; only the board's form differs and it can stop between any two moves.
SteppedMinimax::SteppedMinimax(const Grid& board, int32_t depth, double alpha, double beta, bool isMax) {
    path.reserve(kMostNodes);
    Enter(SearchBoard(board), depth, alpha, beta, isMax);
}

void SteppedMinimax::Enter(const SearchBoard& board, int32_t depth, double alpha, double beta, bool isMax) {
    if (board.HumanWon() || board.AiWon() || !board.HasPlayable()) {
        Answer({kNoColumn, board.AiWon() ? kWinValue : board.HumanWon() ? -kWinValue : 0.0});
    } else if (depth == 0) {
        Answer({kNoColumn, static_cast<double>(board.Score())});
    } else {
        path.push_back({board, depth, alpha, beta, isMax, kNoColumn, 0, {kNoColumn, isMax ? -kInfinity : kInfinity}});
    }
}

// The value of the board last entered goes to the board whose move led there; the first board's is
// the result.
void SteppedMinimax::Answer(Best answer) {
    if (path.empty()) {
        result = answer;
        done = true;
        return;
    }
    Node& node = path.back();
    if (node.isMax) {
        if (answer.value > node.best.value) node.best = {node.trying, answer.value};
        node.alpha = std::max(node.alpha, node.best.value);
    } else {
        if (answer.value < node.best.value) node.best = {node.trying, answer.value};
        node.beta = std::min(node.beta, node.best.value);
    }
    if (node.alpha >= node.beta) node.nextColumn = col_count;  // the other columns are cut off
}

bool SteppedMinimax::Advance(int64_t moves) {
    while (!done && moves > 0) {
        Node& node = path.back();
        while (node.nextColumn < col_count && !node.board.IsPlayable(node.nextColumn)) ++node.nextColumn;
        if (node.nextColumn == col_count) {
            const Best best = node.best;
            path.pop_back();
            Answer(best);
            continue;
        }
        node.trying = node.nextColumn++;
        SearchBoard child = node.board;
        child.Play(node.trying, node.isMax ? ai_piece : player_piece);
        --moves;
        Enter(child, node.depth - 1, node.alpha, node.beta, !node.isMax);
    }
    return done;
}

SearchResult SteppedMinimax::Result() const {
    SearchResult answer{std::nullopt, result.value};
    if (done && result.column != kNoColumn) answer.column = result.column;
    return answer;
}

}  // namespace FIAR
