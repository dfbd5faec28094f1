/*
 * Pins down the rules of the board: where a piece lands, which columns are open, when a position
 * is over and which line is reported when there are several. Positions are built by dropping
 * pieces, by writing cells directly or from pictures whose first string is the top row, so the
 * last string is row 0. The table of cases fixes the scan order, while the exhaustive test also
 * holds SearchBoard to the same answers about who has won.
 */
#include "four_in_a_row/board.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "four_in_a_row/search_board.h"
#include "four_in_a_row/testing/board_picture.h"

namespace FIAR {
namespace {

using testing::GridFromPicture;

TEST(FourInARowBoard, EmptyBoardOffersEveryColumnAtRowZero) {
    const Grid board{};
    for (int32_t col = 0; col < col_count; ++col) {
        EXPECT_TRUE(IsValidLocation(board, col)) << col;
        EXPECT_EQ(GetNextOpenRow(board, col), 0) << col;
    }
    EXPECT_EQ(GetValidLocations(board), (std::vector<int32_t>{0, 1, 2, 3, 4, 5, 6}));
    EXPECT_TRUE(HasMove(board));
    EXPECT_FALSE(IsTerminalNode(board));
    EXPECT_TRUE(GetWinPosition(board, player_piece).empty());
}

TEST(FourInARowBoard, PiecesStackUntilTheColumnIsFull) {
    Grid board{};
    for (int32_t drop = 0; drop < row_count; ++drop) {
        ASSERT_TRUE(IsValidLocation(board, 4));
        const int32_t row = GetNextOpenRow(board, 4);
        EXPECT_EQ(row, drop);
        DropPiece(board, row, 4, drop % 2 == 0 ? player_piece : ai_piece);
    }
    EXPECT_FALSE(IsValidLocation(board, 4));
    EXPECT_EQ(GetNextOpenRow(board, 4), 0);  // a full column answers 0, which is not free
    EXPECT_EQ(GetValidLocations(board), (std::vector<int32_t>{0, 1, 2, 3, 5, 6}));
}

TEST(FourInARowBoard, DropPieceOverwritesAndIgnoresCellsOffTheBoard) {
    Grid board{};
    DropPiece(board, 2, 1, ai_piece);
    DropPiece(board, 2, 1, player_piece);
    EXPECT_EQ(board[2][1], player_piece);

    // The whole grid is compared because a stray write may show up elsewhere: row 0, column 7 has
    // no cell of its own and would fall where row 1 begins.
    const Grid before = board;
    DropPiece(board, row_count, 0, ai_piece);
    DropPiece(board, 0, -1, ai_piece);
    DropPiece(board, 0, col_count, ai_piece);
    EXPECT_EQ(board, before);
    EXPECT_FALSE(IsValidLocation(board, col_count));
    EXPECT_FALSE(IsValidLocation(board, -1));
    // A column off the board answers 0 just as a full one does, so the row means something only
    // after IsValidLocation has said yes.
    EXPECT_EQ(GetNextOpenRow(board, col_count), 0);
}

// The name becomes part of the test's name, so it must be unique and made of letters and digits.
// The line lists its cells in the order the scan reports them.
struct LineCase {
    std::string name;
    Grid board;
    int32_t piece;
    std::vector<CellPosition> line;  // empty: no line of this piece
};

class FourInARowLines : public ::testing::TestWithParam<LineCase> {};

TEST_P(FourInARowLines, ReportsTheFirstLineInScanOrder) {
    const LineCase& c = GetParam();
    EXPECT_EQ(WinningMove(c.board, c.piece), !c.line.empty());
    EXPECT_EQ(GetWinPosition(c.board, c.piece), c.line);
}

// Together the cases fix the order of the scan: horizontals, then verticals, rising and falling
// diagonals, and within one kind lower columns before lower rows. In LowerColumnBeatsLowerRow, for
// example, the line from row 4, column 0 is reported although another lies in row 0 from column 3.
INSTANTIATE_TEST_SUITE_P(
    Cases, FourInARowLines,
    ::testing::Values(
        LineCase{"HorizontalRunOfFiveGivesItsLowestColumns",
                 GridFromPicture({".......", ".......", ".......", ".xxxxx.", ".ooooo.", ".oooxo."}),
                 player_piece, {{2, 1}, {2, 2}, {2, 3}, {2, 4}}},
        LineCase{"VerticalFromTheLowestCellUp",
                 GridFromPicture({".......", "....o..", "....o..", "....o..", "....o..", "....x.."}),
                 ai_piece, {{1, 4}, {2, 4}, {3, 4}, {4, 4}}},
        LineCase{"RisingDiagonalFromTheLowestCellUp",
                 GridFromPicture({".......", ".....x.", "....xo.", "...xoo.", "..xooo.", "..oxox."}),
                 player_piece, {{1, 2}, {2, 3}, {3, 4}, {4, 5}}},
        LineCase{"FallingDiagonalFromItsTopLeftCell",
                 GridFromPicture({"o......", "xo.....", "xxo....", "oxxo...", "xoox...", "oxxo..."}),
                 ai_piece, {{5, 0}, {4, 1}, {3, 2}, {2, 3}}},
        LineCase{"HorizontalBeatsAVerticalWithALowerRow",
                 GridFromPicture({".......", ".......", ".xxxx..", ".xooo..", ".xooo..", ".xoox.."}),
                 player_piece, {{3, 1}, {3, 2}, {3, 3}, {3, 4}}},
        LineCase{"VerticalBeatsALowerColumnRisingDiagonal",
                 GridFromPicture({".......", ".......", ".....x.", "....xx.", "...xox.", "..xoox."}),
                 player_piece, {{0, 5}, {1, 5}, {2, 5}, {3, 5}}},
        LineCase{"RisingBeatsALowerColumnFallingDiagonal",
                 GridFromPicture({"o......", "xo.....", "xxo...o", "oxxo.ox", "xooxoxx", "oxxoxxx"}),
                 ai_piece, {{0, 3}, {1, 4}, {2, 5}, {3, 6}}},
        LineCase{"LowerColumnBeatsLowerRow",
                 GridFromPicture({".......", "xxxx...", "ooxo...", "xoox...", "oxxo...", "oxoxxxx"}),
                 player_piece, {{4, 0}, {4, 1}, {4, 2}, {4, 3}}},
        LineCase{"LowerRowWithinTheSameColumn",
                 GridFromPicture({".......", ".......", "xxxx...", "ooox...", "xxxx...", "ooox..."}),
                 player_piece, {{1, 0}, {1, 1}, {1, 2}, {1, 3}}},
        LineCase{"TheOtherSidesLineDoesNotCount",
                 GridFromPicture({".......", ".......", ".......", ".......", ".......", ".oooo.."}),
                 player_piece, {}}),
    [](const ::testing::TestParamInfo<LineCase>& info) { return info.param.name; });

// Every line of four of each kind, wherever it lies (a falling diagonal whose top cell is in row 3
// among them), wins for the side holding it: in the rules' scan, and in the search's table of windows
// both for a board given whole and for the piece that completes the line.
TEST(FourInARowBoard, EveryLineOfEachKindWinsForEitherSide) {
    struct Kind {
        const char* name;
        int32_t rowStep, colStep;
    };
    const Kind kinds[] = {{"horizontal", 0, 1}, {"vertical", 1, 0}, {"rising diagonal", 1, 1}, {"falling diagonal", -1, 1}};
    constexpr int32_t kFiller = 9;  // a cell that holds neither side's piece
    for (const Kind& kind : kinds) {
        for (int32_t row = 0; row < row_count; ++row) {
            for (int32_t col = 0; col < col_count; ++col) {
                std::vector<CellPosition> line;
                for (int32_t i = 0; i < window_length; ++i) line.push_back({row + i * kind.rowStep, col + i * kind.colStep});
                // Rows can run out at either end because a falling diagonal steps down: from row 3
                // it ends in row 0 and counts, from row 2 it would end in row -1. No kind steps
                // left, so only the upper column limit is checked.
                if (line.back().row < 0 || line.back().row >= row_count || line.back().col >= col_count) continue;
                for (int32_t piece : {player_piece, ai_piece}) {
                    SCOPED_TRACE(std::string(kind.name) + " from [" + std::to_string(row) + ", " + std::to_string(col) +
                                 "] of " + std::to_string(piece));
                    Grid board{};
                    for (const CellPosition& cell : line) board[cell.row][cell.col] = piece;
                    EXPECT_EQ(GetWinPosition(board, piece), line);
                    const SearchBoard whole(board);
                    EXPECT_EQ(piece == ai_piece ? whole.AiWon() : whole.HumanWon(), true);
                    EXPECT_EQ(piece == ai_piece ? whole.HumanWon() : whole.AiWon(), false);

                    // The line's last cell left open, with something under it to land on.
                    const CellPosition last = line.back();
                    board[last.row][last.col] = 0;
                    // Play is given a column and no row, so everything below the target must be
                    // occupied. For the rising diagonal from [0, 0] the last cell is [3, 3], and
                    // rows 0 to 2 of column 3 are filled; a vertical line already rests on its own
                    // pieces.
                    for (int32_t r = 0; r < last.row; ++r)
                        if (board[r][last.col] == 0) board[r][last.col] = kFiller;
                    SearchBoard played(board);
                    // Without this the check after the move would prove nothing, since a board
                    // already won would pass it too.
                    ASSERT_FALSE(played.AiWon() || played.HumanWon());
                    played.Play(last.col, piece);
                    EXPECT_EQ(piece == ai_piece ? played.AiWon() : played.HumanWon(), true) << "completed by a move";
                }
            }
        }
    }
}

TEST(FourInARowBoard, FullBoardWithoutALineIsTerminal) {
    // The tests below rest on the picture holding no line, so that is established first.
    ASSERT_FALSE(WinningMove(testing::DrawnBoard(), player_piece));
    ASSERT_FALSE(WinningMove(testing::DrawnBoard(), ai_piece));
    EXPECT_FALSE(HasMove(testing::DrawnBoard()));
    EXPECT_TRUE(GetValidLocations(testing::DrawnBoard()).empty());
    EXPECT_TRUE(IsTerminalNode(testing::DrawnBoard()));

    // The freed cell is the top of the last column, the one place there where a gap leaves nothing
    // hanging. One open cell is enough to keep the game going.
    Grid lastCellFree = testing::DrawnBoard();
    lastCellFree[row_count - 1][col_count - 1] = 0;
    EXPECT_TRUE(HasMove(lastCellFree));
    EXPECT_EQ(GetValidLocations(lastCellFree), std::vector<int32_t>{col_count - 1});
    EXPECT_FALSE(IsTerminalNode(lastCellFree));
}

// Both boards still have open columns, so only the line itself can make them terminal.
TEST(FourInARowBoard, EitherSidesLineIsTerminal) {
    const Grid humanLine = GridFromPicture({".......", ".......", ".......", ".......", "ooo....", "xxxx..."});
    const Grid aiLine = GridFromPicture({".......", ".......", "o......", "o......", "ox.....", "oxx...."});
    EXPECT_TRUE(IsTerminalNode(humanLine));
    EXPECT_TRUE(IsTerminalNode(aiLine));
}

}  // namespace
}  // namespace FIAR
