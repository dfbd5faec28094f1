// The fast search against the step-by-step one on many boards: same column, same value.

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <random>
#include <vector>

#include "four_in_a_row/board.h"
#include "four_in_a_row/opponent.h"
#include "four_in_a_row/testing/reference_search.h"

namespace FIAR {
namespace {

struct Position {
    Grid board;
    bool isMax;  // the computer is to move
};

// A board from a game of random moves: either side may start, and the game stops after a
// random number of moves or at a line of four, so decided and full boards come up too.
Position RandomGamePosition(std::mt19937& random) {
    Position position{Grid{}, std::bernoulli_distribution(0.5)(random)};
    const int32_t moves = std::uniform_int_distribution<int32_t>(0, row_count * col_count)(random);
    for (int32_t move = 0; move < moves && !IsTerminalNode(position.board); ++move) {
        const std::vector<int32_t> columns = GetValidLocations(position.board);
        const int32_t col = columns[std::uniform_int_distribution<size_t>(0, columns.size() - 1)(random)];
        DropPiece(position.board, GetNextOpenRow(position.board, col), col,
                  position.isMax ? ai_piece : player_piece);
        position.isMax = !position.isMax;
    }
    return position;
}

// Any grid at all: holes under pieces, values that are neither side's.
Grid RandomGrid(std::mt19937& random) {
    std::uniform_int_distribution<int32_t> cell(-1, 3);
    Grid board;
    for (auto& row : board) {
        for (int32_t& value : row) value = cell(random) < 1 ? 0 : cell(random);
    }
    return board;
}

void ExpectSameSearch(const Grid& board, int32_t depth, double alpha, double beta, bool isMax) {
    const SearchResult fast = Minimax(board, depth, alpha, beta, isMax);
    const SearchResult literal = reference::Minimax(board, depth, alpha, beta, isMax);
    ASSERT_EQ(fast.column, literal.column) << ::testing::PrintToString(board) << " depth " << depth;
    ASSERT_EQ(fast.value, literal.value) << ::testing::PrintToString(board) << " depth " << depth;
    // One move at a time, the slowest a caller can spread it.
    SteppedMinimax stepped(board, depth, alpha, beta, isMax);
    while (!stepped.Advance(1)) {
    }
    ASSERT_EQ(stepped.Result(), literal) << ::testing::PrintToString(board) << " depth " << depth << ", stepped";
}

struct DepthRun {
    int32_t depth;
    int32_t positions;

    friend void PrintTo(const DepthRun& run, std::ostream* out) {
        *out << run.positions << " boards at depth " << run.depth;
    }
};

class FastSearchMatchesReference : public ::testing::TestWithParam<DepthRun> {};

TEST_P(FastSearchMatchesReference, OnRandomGamePositions) {
    const DepthRun run = GetParam();
    std::mt19937 random(1234u + static_cast<uint32_t>(run.depth));
    for (int32_t i = 0; i < run.positions; ++i) {
        const Position position = RandomGamePosition(random);
        ExpectSameSearch(position.board, run.depth, -kInfinity, kInfinity, position.isMax);
        if (::testing::Test::HasFatalFailure()) return;
    }
}

// Deeper searches cost about four times as much per ply, so fewer boards there.
INSTANTIATE_TEST_SUITE_P(Depths, FastSearchMatchesReference,
                         ::testing::Values(DepthRun{1, 2000}, DepthRun{2, 1200}, DepthRun{3, 500},
                                           DepthRun{4, 150}, DepthRun{5, 30}, DepthRun{6, 10}),
                         [](const ::testing::TestParamInfo<DepthRun>& info) {
                             return "Depth" + std::to_string(info.param.depth);
                         });

TEST(FastSearchMatchesReference, OnAnyGridAndBounds) {
    std::mt19937 random(99u);
    const std::array<double, 5> bounds = {-kInfinity, -200.0, 0.0, 150.0, kInfinity};
    std::uniform_int_distribution<size_t> bound(0, bounds.size() - 1);
    for (int32_t i = 0; i < 600; ++i) {
        const Grid board = RandomGrid(random);
        const double alpha = bounds[bound(random)];
        const double beta = bounds[bound(random)];
        ExpectSameSearch(board, 1 + i % 3, alpha, beta, i % 2 == 0);
        if (::testing::Test::HasFatalFailure()) return;
    }
}

TEST(FastSearchMatchesReference, ScorePositionOnAnyGridForEitherSide) {
    std::mt19937 random(7u);
    for (int32_t i = 0; i < 2000; ++i) {
        const Grid board = i % 2 == 0 ? RandomGrid(random) : RandomGamePosition(random).board;
        for (int32_t piece : {ai_piece, player_piece}) {
            ASSERT_EQ(ScorePosition(board, piece), reference::ScorePosition(board, piece))
                << ::testing::PrintToString(board) << " for " << piece;
        }
    }
}

}  // namespace
}  // namespace FIAR
