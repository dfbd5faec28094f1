#include "four_in_a_row/opponent.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "four_in_a_row/testing/board_picture.h"

namespace FIAR {
namespace {

using testing::GridFromPicture;

// The score is from the view of `piece`, so the same cells can appear twice: {1, 1, 1, 1} is 0 for
// the computer and 100 for the human.
struct WindowCase {
    std::vector<int32_t> window;
    int32_t piece;
    int32_t score;
};

// Own and opposing threes are not mirror images: 50 against -40. Three own pieces count only
// beside an empty cell, so {2, 2, 2, 1} gives 0.
TEST(FourInARowOpponent, EvaluateWindowScoresCountsForEitherSide) {
    const std::vector<WindowCase> cases = {
        {{2, 2, 2, 2}, ai_piece, 100},    {{2, 0, 2, 2}, ai_piece, 50},
        {{0, 2, 0, 2}, ai_piece, 20},     {{1, 1, 0, 1}, ai_piece, -40},
        {{2, 2, 2, 1}, ai_piece, 0},      {{2, 0, 0, 0}, ai_piece, 0},
        {{2, 2, 1, 0}, ai_piece, 0},      {{1, 2, 1, 2}, ai_piece, 0},
        {{1, 1, 0, 0}, ai_piece, 0},      {{1, 1, 1, 1}, ai_piece, 0},
        {{0, 0, 0, 0}, ai_piece, 0},      {{1, 1, 1, 1}, player_piece, 100},
        {{0, 1, 1, 1}, player_piece, 50}, {{2, 0, 2, 2}, player_piece, -40},
        {{1, 0, 0, 1}, player_piece, 20}, {{2, 2, 2, 2}, player_piece, 0},
    };
    for (const WindowCase& c : cases) {
        EXPECT_EQ(EvaluateWindow(c.window, c.piece), c.score)
            << ::testing::PrintToString(c.window) << " for " << c.piece;
    }
}

struct ScoreCase {
    std::string name;
    Grid board;
    int32_t piece;
    int32_t score;
};

// The pair in columns 2 and 3 makes 90: 30 for the centre piece, then 20 for each horizontal
// window starting at column 0, 1 or 2.
TEST(FourInARowOpponent, ScorePositionAddsCentreBonusAndEveryWindow) {
    const Grid empty{};
    const std::vector<ScoreCase> cases = {
        {"empty, computer", empty, ai_piece, 0},
        {"empty, human", empty, player_piece, 0},
        {"centre piece only", GridFromPicture({"", "", "", "", "", "...o..."}), ai_piece, 30},
        {"two beside the centre", GridFromPicture({"", "", "", "", "", "..oo..."}), ai_piece, 90},
        {"opposing three", GridFromPicture({"", "", "", "", "", "xxx...."}), ai_piece, -40},
        // 30 per centre piece, and the lowest vertical window holds two own and two empty.
        {"vertical pair in the centre", GridFromPicture({"", "", "", "", "...x...", "...x..."}),
         player_piece, 80},
    };
    for (const ScoreCase& c : cases) EXPECT_EQ(ScorePosition(c.board, c.piece), c.score) << c.name;
}

// One expected column and value must hold at every depth listed.
struct SearchCase {
    std::string name;
    Grid board;
    std::vector<int32_t> depths;
    int32_t column;
    double value;  // NaN: any value
};

class FourInARowSearch : public ::testing::TestWithParam<SearchCase> {};

TEST_P(FourInARowSearch, ComputerChoosesColumn) {
    const SearchCase& c = GetParam();
    for (int32_t depth : c.depths) {
        const Grid before = c.board;
        const SearchResult result = Minimax(c.board, depth, -kInfinity, kInfinity, true);
        EXPECT_EQ(result.column, c.column) << "depth " << depth;
        if (!std::isnan(c.value)) {
            EXPECT_EQ(result.value, c.value) << "depth " << depth;
        }
        EXPECT_EQ(c.board, before);
        // Taken a few moves at a time, as the table spreads it over frames, the search ends the same.
        for (int64_t moves : {1, 3, 50}) {
            SteppedMinimax stepped(c.board, depth, -kInfinity, kInfinity, true);
            EXPECT_FALSE(stepped.Done());
            int64_t steps = 0;
            while (!stepped.Advance(moves)) ++steps;
            EXPECT_EQ(stepped.Result(), result) << "depth " << depth << ", " << moves << " moves a step";
            if (moves == 1) {
                EXPECT_GT(steps, 0) << "depth " << depth << " ended within a step of one move";
            }
        }
    }
}

constexpr double kAnyValue = std::numeric_limits<double>::quiet_NaN();

// A win is worth kWinValue however far off it is, so the right column can change with depth. In
// TakesTheLowestWinningColumn, columns 1, 5 and 6 each complete a line at once and the strict
// comparison keeps 1. BlocksTheOpenThree starts at depth 2 because the human's winning reply is
// the second ply.
INSTANTIATE_TEST_SUITE_P(
    Positions, FourInARowSearch,
    ::testing::Values(
        SearchCase{"EmptyBoardPlaysTheCentre", Grid{}, {2, 3, 5}, 3, kAnyValue},
        SearchCase{"TakesTheLowestWinningColumn",
                   GridFromPicture({"", "", "", "......o", "..xox.o", "x.ooo.o"}), {1, 2}, 1, kWinValue},
        SearchCase{"ShallowSearchWinsAtOnce",
                   GridFromPicture({"", "", "", "....o..", "x...o..", "xx..o.."}), {1, 2, 3}, 4, kWinValue},
        // Column 3 forces a win two moves later; worth the same as the immediate win, and lower.
        SearchCase{"DeepSearchPrefersTheLowerForcedWin",
                   GridFromPicture({"", "", "", "....o..", "x...o..", "xx..o.."}), {5}, 3, kWinValue},
        SearchCase{"BlocksTheOpenThree", GridFromPicture({"", "", "", "", "oo.....", "xxx...."}),
                   {2, 3, 5}, 3, kAnyValue},
        // Column 0 is full and the human wins at [0, 1] or [0, 5] whatever the computer does.
        SearchCase{"EveryColumnLosingGivesTheLowestPlayable",
                   GridFromPicture({"o......", "x......", "o......", "x......", "o..o...", "x.xxx.o"}),
                   {2, 3, 4}, 1, -kWinValue}),
    [](const ::testing::TestParamInfo<SearchCase>& info) { return info.param.name; });

// Removing pieces cannot create a line of four, so the drawn board becomes undecided with only the
// cleared columns playable.
Grid WithColumnsCleared(std::vector<int32_t> columns) {
    Grid board = testing::DrawnBoard();
    for (int32_t col : columns) {
        for (int32_t r = 0; r < row_count; ++r) board[r][col] = 0;
    }
    return board;
}

TEST(FourInARowOpponent, FullColumnsAreNeverChosen) {
    const Grid onlyLast = WithColumnsCleared({6});
    const Grid twoOpen = WithColumnsCleared({2, 5});
    for (int32_t depth = 1; depth <= 6; ++depth) {
        // The maximising and minimising searches are separate template instantiations, so both are
        // run.
        for (bool isMax : {true, false}) {
            EXPECT_EQ(Minimax(onlyLast, depth, -kInfinity, kInfinity, isMax).column, 6) << depth;
            const std::optional<int32_t> column =
                Minimax(twoOpen, depth, -kInfinity, kInfinity, isMax).column;
            // Ends the test before an empty optional is dereferenced, which would be undefined
            // behaviour.
            ASSERT_TRUE(column.has_value());
            EXPECT_TRUE(*column == 2 || *column == 5) << depth << " gave " << *column;
        }
    }
}

TEST(FourInARowOpponent, DecidedAndHorizonBoardsCarryNoColumn) {
    const Grid humanWon = GridFromPicture({"", "", "", "", "ooo....", "xxxx..."});
    const Grid bothWon = GridFromPicture({"", "", "", "", "oooo...", "xxxx..."});
    const Grid open = GridFromPicture({"", "", "", "", "", "..xo..."});
    EXPECT_EQ(Minimax(humanWon, 5, -kInfinity, kInfinity, true), (SearchResult{std::nullopt, -kWinValue}));
    EXPECT_EQ(Minimax(humanWon, 0, -kInfinity, kInfinity, false), (SearchResult{std::nullopt, -kWinValue}));
    // The computer's line is looked at first.
    EXPECT_EQ(Minimax(bothWon, 3, -kInfinity, kInfinity, false), (SearchResult{std::nullopt, kWinValue}));
    EXPECT_EQ(Minimax(testing::DrawnBoard(), 3, -kInfinity, kInfinity, true), (SearchResult{std::nullopt, 0.0}));
    // Here the root itself is the horizon. The expected value comes from the grid scorer, which
    // ties the score SearchBoard builds to ScorePosition.
    EXPECT_EQ(Minimax(open, 0, -kInfinity, kInfinity, true),
              (SearchResult{std::nullopt, static_cast<double>(ScorePosition(open, ai_piece))}));
}

}  // namespace
}  // namespace FIAR
