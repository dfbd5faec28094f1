/*
 * Holds the memoised search to the plain one in reference_search.h and to fixed expected answers.
 * Named positions pin the chosen move and the values behind it, one test goes through the logic
 * class's members, and two sweeps compare both searches on collected game positions and on random
 * odd boards. The reference writes trial marks into the grid it is given, so it gets a mutable
 * board or a copy. The fast search's free functions share one process-wide memo that no test here
 * clears, so a test may read entries stored by an earlier one.
 */
#include "tic_tac_toe/search.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "tic_tac_toe/logic.h"
#include "tic_tac_toe/testing/grid_text.h"
#include "tic_tac_toe/testing/reference_search.h"

namespace tic_tac_toe {
namespace {

using testing::GridFromText;

// MiniMax of the board with the computer's mark on [i, j], the value FindBestMove compares.
int32_t CellValue(Grid board, int i, int j, int32_t depth) {
    // The parameter is a copy, so the trial mark stays out of the caller's board.
    board[i][j] = kAi;
    return MiniMax(board, depth, false);
}

// All nine openings tie at 0, and only a strictly higher value replaces the best so far, so the
// first cell is kept.
TEST(FindBestMoveTest, EmptyBoardOpensInTheCornerAtEveryDepth) {
    const Grid board{};
    for (int32_t depth = 0; depth <= 10; ++depth) {
        EXPECT_EQ(FindBestMove(board, depth), Move(0, 0)) << "depth " << depth;
        for (int k = 0; k < 9; ++k) EXPECT_EQ(CellValue(board, k / 3, k % 3, depth), 0);
    }
}

TEST(FindBestMoveTest, FullBoardHasNoMove) {
    const Grid board = GridFromText("OXO / OXX / XOO");
    EXPECT_EQ(FindBestMove(board, 10), kNoMove);
    EXPECT_EQ(MiniMax(board, 10, true), 0);
    EXPECT_EQ(MiniMax(board, 10, false), 0);
}

TEST(MiniMaxTest, DepthZeroIsThePlainScore) {
    // The computer could win at (0,2), but with no plies left that move is not tried.
    EXPECT_EQ(MiniMax(GridFromText("XX. / OO. / ..."), 0, true), 0);
    EXPECT_EQ(MiniMax(GridFromText("XXX / OO. / ..."), 0, false), 10);
    EXPECT_EQ(MiniMax(GridFromText("XX. / OOO / X.."), 0, true), -10);
}

struct MoveCase {
    // Becomes part of the test's name, so it must be unique and hold only characters GoogleTest
    // accepts there.
    const char* name;
    const char* board;
    int32_t depth;
    Move expected;
};

void PrintTo(const MoveCase& c, std::ostream* os) { *os << c.board << " at depth " << c.depth; }

class ChosenMoveTest : public ::testing::TestWithParam<MoveCase> {};

TEST_P(ChosenMoveTest, MatchesTheWrittenSearch) {
    const MoveCase& c = GetParam();
    // Not const, because the reference search places and removes its trial marks in this grid.
    Grid board = GridFromText(c.board);
    EXPECT_EQ(FindBestMove(board, c.depth), c.expected);
    EXPECT_EQ(reference::FindBestMove(board, c.depth), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Positions, ChosenMoveTest,
    ::testing::Values(
        // Scores carry no depth: a forced win through (0,0) ranks with the win at (0,2).
        MoveCase{"LaterWinFirst", "... / ..X / OOX", 10, {0, 0}},
        // Blocking at (1,0) also makes two threats, and comes before the win at (2,1).
        MoveCase{"BlockWithDoubleThreat", "... / .OO / X.X", 10, {1, 0}},
        MoveCase{"BlockAtDepthTwoRow", "OO. / ... / ..X", 2, {0, 2}},
        MoveCase{"BlockAtDepthTwoDiagonal", "OX. / .O. / ...", 2, {2, 2}},
        MoveCase{"BlockAtDepthTwoColumn", ".X. / ..O / X.O", 2, {0, 2}},
        // Every move loses within three plies: the first free cell, column 2 left open.
        MoveCase{"AllLosingDepth3", "... / ..O / .XO", 3, {0, 0}},
        MoveCase{"AllLosingDepth10", "... / ..O / .XO", 10, {0, 0}},
        // Below three plies the same position still shows the block.
        MoveCase{"ShallowStillBlocks", "... / ..O / .XO", 2, {0, 2}}),
    [](const auto& info) { return std::string(info.param.name); });

// Only (0,2) completes column 2 at once. From (0,0) the player must block at (0,2), and (1,1) then
// completes the diagonal: later, but also worth 10.
TEST(FindBestMoveTest, LaterWinCellsAllScoreAWin) {
    const Grid board = GridFromText("... / ..X / OOX");
    for (const auto& [i, j] : {Move{0, 0}, Move{0, 1}, Move{0, 2}, Move{1, 0}, Move{1, 1}}) {
        EXPECT_EQ(CellValue(board, i, j, 10), 10) << i << "," << j;
    }
}

// After any cell but (0,2) the player completes row 0 with the first reply. Blocking there
// threatens column 2 as well, which the player can stop at (1,2), so the value is 0.
TEST(FindBestMoveTest, DepthTwoLeavesOnlyTheBlockUnlost) {
    const Grid board = GridFromText("OO. / ... / ..X");
    for (int k = 0; k < 9; ++k) {
        const int i = k / 3;
        const int j = k % 3;
        if (board[i][j] != kEmpty) continue;
        EXPECT_EQ(CellValue(board, i, j, 2), (i == 0 && j == 2) ? 0 : -10) << i << "," << j;
    }
}

// Even the block at (0,2) loses: the player takes (1,1), threatening (0,0) and (1,0), and the
// computer can stop only one. That is player, computer, player, so depth 2 ends one ply too early
// to see it.
TEST(FindBestMoveTest, AllLosingCellsScoreALossAtEveryDepthFromThree) {
    const Grid board = GridFromText("... / ..O / .XO");
    for (int32_t depth = 3; depth <= 10; ++depth) {
        for (int k = 0; k < 9; ++k) {
            if (board[k / 3][k % 3] != kEmpty) continue;
            EXPECT_EQ(CellValue(board, k / 3, k % 3, depth), -10);
        }
        EXPECT_EQ(FindBestMove(board, depth), Move(0, 0));
    }
}

// The component's members: the search depth is `difficulty`, and the board is left as found.
class LogicAtDepth : public TicTacToeLogic {
public:
    // `difficulty` is protected, so a test needs a derived class to set it.
    explicit LogicAtDepth(int32_t depth) { difficulty = depth; }
};

TEST(TicTacToeLogicTest, SearchesAtItsDifficultyAndLeavesTheBoard) {
    TicTacToeLogic defaultLogic;
    defaultLogic.Board = GridFromText("... / ..O / .XO");
    LogicAtDepth shallow(2);
    shallow.Board = defaultLogic.Board;
    const Grid before = defaultLogic.Board;

    // One position at two depths: the default 10 sees that every cell loses and takes the first,
    // while depth 2 still finds the block.
    EXPECT_EQ(defaultLogic.FindBestMove(defaultLogic.Board), Move(0, 0));
    EXPECT_EQ(shallow.FindBestMove(shallow.Board), Move(0, 2));
    EXPECT_EQ(defaultLogic.MiniMax(defaultLogic.Board, 10, true), -10);
    EXPECT_EQ(defaultLogic.Board, before);
    EXPECT_EQ(shallow.Board, before);

    defaultLogic.Board = GridFromText("XXX / OX. / O.X");
    EXPECT_EQ(defaultLogic.EvaluateScore(defaultLogic.Board), 10);
    EXPECT_EQ(defaultLogic.GetGameOverDirection(), GameOverDirection::RightDiagonal);
    EXPECT_FALSE(defaultLogic.IsMoveLeft(GridFromText("OXO / OXX / XOO")));
}

TEST(ReferenceSearchTest, CallCountsFromTheEmptyBoard) {
    // Depth 2 makes 9 + 9*8 + 9*8*7 = 585 calls. At depth 5 the full count would be 79209, but
    // 1440 move orders complete a line on the fifth mark and lose 4 continuations each, leaving
    // 73449. Depths 8 and 10 agree because only eight cells are free after the trial mark.
    const std::pair<int32_t, int64_t> expected[] = {{2, 585}, {5, 73449}, {8, 549945}, {10, 549945}};
    for (const auto& [depth, calls] : expected) {
        Grid board{};
        reference::Counter counter;
        EXPECT_EQ(reference::FindBestMove(board, depth, &counter), Move(0, 0));
        EXPECT_EQ(counter.miniMaxCalls, calls) << "depth " << depth;
        EXPECT_EQ(board, Grid{});
    }
}

// Every position a game can reach, with either side opening, ending at a line or a full board.
void CollectReachable(Grid& board, bool aiToMove, std::vector<Grid>& out, std::vector<bool>& seen) {
    int code = 0;
    // Base-3 number with cell 0 as the lowest digit, so it runs from 0 to 19682 and indexes `seen`
    // directly. A computer mark on cell 1 alone gives 2 * 3 = 6.
    for (int k = 8; k >= 0; --k) code = code * 3 + board[k / 3][k % 3];
    if (seen[code]) return;
    seen[code] = true;
    out.push_back(board);
    if (EvaluateScore(board) != 0) return;
    for (auto& row : board) {
        for (auto& cell : row) {
            if (cell != kEmpty) continue;
            cell = aiToMove ? kAi : kHuman;
            CollectReachable(board, !aiToMove, out, seen);
            cell = kEmpty;
        }
    }
}

const std::vector<Grid>& ReachablePositions() {
    // Built on first use, then shared by the depths run in the same process.
    static const std::vector<Grid> positions = [] {
        std::vector<Grid> out;
        std::vector<bool> seen(19683, false);
        Grid board{};
        CollectReachable(board, false, out, seen);
        CollectReachable(board, true, out, seen);
        return out;
    }();
    return positions;
}

class EveryPositionTest : public ::testing::TestWithParam<int32_t> {};

TEST_P(EveryPositionTest, FastSearchEqualsTheWrittenOne) {
    const int32_t depth = GetParam();
    for (const Grid& position : ReachablePositions()) {
        Grid board = position;
        ASSERT_EQ(FindBestMove(board, depth), reference::FindBestMove(board, depth));
        // Both sides are asked about each position, whatever its mark counts say about whose turn
        // it is.
        for (const bool isMax : {true, false}) {
            ASSERT_EQ(MiniMax(board, depth, isMax), reference::MiniMax(board, depth, isMax));
        }
        ASSERT_EQ(board, position);
    }
}

// Range leaves out its end, so the depths are 0 to 10.
INSTANTIATE_TEST_SUITE_P(Depths, EveryPositionTest, ::testing::Range(0, 11));

// Boards no game reaches: lines of both sides, foreign cell values, depths past the board or
// below zero. The fast search must still give the written search's answers.
TEST(OddBoardsTest, FastSearchEqualsTheWrittenOne) {
    // The fixed seed repeats the same boards on every run with the same standard library.
    std::mt19937 random(20240613);
    const int32_t cellValues[] = {kEmpty, kEmpty, kHuman, kAi, 7, -1};
    std::uniform_int_distribution<int> pick(0, 5);
    for (int n = 0; n < 400; ++n) {
        // At most six free cells keeps the written search quick; half the boards hold only marks.
        Grid board{};
        // Starts above the limit so that the loop draws at least one board; a draw with more than
        // six free cells is thrown away whole.
        int freeCells = 10;
        while (freeCells > 6) {
            freeCells = 0;
            for (auto& row : board) {
                for (auto& cell : row) {
                    cell = cellValues[pick(random)];
                    // Even rounds turn 7 and -1 into free cells, so those boards can be keyed for
                    // the memo; odd rounds may keep them.
                    if (n % 2 == 0 && cell != kHuman && cell != kAi) cell = kEmpty;
                    if (cell == kEmpty) ++freeCells;
                }
            }
        }
        for (const int32_t depth : {-1, 0, 1, 4, 9, 12}) {
            Grid copy = board;
            ASSERT_EQ(FindBestMove(board, depth), reference::FindBestMove(copy, depth));
            for (const bool isMax : {true, false}) {
                ASSERT_EQ(MiniMax(board, depth, isMax), reference::MiniMax(copy, depth, isMax));
            }
        }
    }
}

}  // namespace
}  // namespace tic_tac_toe
