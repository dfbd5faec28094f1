#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <vector>

#include "four_in_a_row/board.h"
#include "four_in_a_row/search_board.h"

namespace FIAR {

// Search values: a board won by the computer, by the human (negated); a draw is 0.
inline constexpr double kWinValue = 100000000000000.0;
inline constexpr double kInfinity = std::numeric_limits<double>::infinity();

// A column and its value. Boards decided or at the horizon carry no column.
struct SearchResult {
    std::optional<int32_t> column;
    double value = 0.0;
    bool operator==(const SearchResult&) const = default;
};

// Score of a window of cells for the owner of `piece`: 100 for four own, 50 for three own and
// an empty cell, 20 for two own and two empty, less 40 when the opponent has three and an empty.
int32_t EvaluateWindow(std::span<const int32_t> window, int32_t piece);

// Static score of the board for the owner of `piece`: 30 per own piece in the centre column plus
// the EvaluateWindow score of each of the 69 windows of four.
int32_t ScorePosition(const Grid& board, int32_t piece);

// Minimax with alpha-beta over `depth` plies; the computer maximises (isMax), the human
// minimises. Columns are tried in ascending order and only a strictly better value replaces the
// best one, so ties go to the lowest column. Decided boards are worth +-kWinValue or 0 at any
// depth; horizon boards ScorePosition(board, ai_piece); a negative depth has no horizon. The
// board is only read.
SearchResult Minimax(const Grid& board, int32_t depth, double alpha, double beta, bool isMax);

// The same search taken a few boards at a time, so that a caller can spread it over several
// frames: Advance tries at most `moves` more moves, and once Done, Result is what Minimax with
// the same arguments answers. The board is copied at construction.
class SteppedMinimax {
public:
    SteppedMinimax(const Grid& board, int32_t depth, double alpha, double beta, bool isMax);

    // True once the search is over.
    bool Advance(int64_t moves);
    bool Done() const { return done; }
    SearchResult Result() const;

private:
    struct Best {
        int32_t column;
        double value;
    };
    // A board whose moves are being tried: the column whose answer is awaited, the next to try.
    struct Node {
        SearchBoard board;
        int32_t depth;
        double alpha;
        double beta;
        bool isMax;
        int32_t trying;
        int32_t nextColumn;
        Best best;
    };

    void Enter(const SearchBoard& board, int32_t depth, double alpha, double beta, bool isMax);
    void Answer(Best answer);

    std::vector<Node> path;
    Best result{-1, 0.0};
    bool done = false;
};

}  // namespace FIAR
