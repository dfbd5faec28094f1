#include "tic_tac_toe/board.h"

#include <gtest/gtest.h>

#include "tic_tac_toe/testing/grid_text.h"

namespace tic_tac_toe {
namespace {

using testing::GridFromText;
using D = GameOverDirection;

struct PositionCase {
    const char* board;
    int32_t score;
    bool moveLeft;
    GameOverDirection direction;
};

void PrintTo(const PositionCase& c, std::ostream* os) { *os << c.board; }

class PositionTest : public ::testing::TestWithParam<PositionCase> {};

TEST_P(PositionTest, ScoreFreeCellsAndLine) {
    const PositionCase& c = GetParam();
    const Grid board = GridFromText(c.board);
    EXPECT_EQ(EvaluateScore(board), c.score);
    EXPECT_EQ(IsMoveLeft(board), c.moveLeft);
    EXPECT_EQ(GetGameOverDirection(board), c.direction);
}

INSTANTIATE_TEST_SUITE_P(
    Boards, PositionTest,
    ::testing::Values(
        // Free lines are no lines.
        PositionCase{"... / ... / ...", 0, true, D::VerticalMiddle},
        PositionCase{"OXO / OXX / XOO", 0, false, D::VerticalMiddle},
        // Each line alone, behind free rows and columns that must not stop the scan.
        PositionCase{"XXX / O.. / O..", 10, true, D::HorizontalUp},
        PositionCase{"X.. / OOO / X..", -10, true, D::HorizontalMiddle},
        PositionCase{"... / ... / XXX", 10, true, D::HorizontalDown},
        PositionCase{"O.. / O.. / O..", -10, true, D::VerticalUp},
        PositionCase{".X. / .X. / .X.", 10, true, D::VerticalMiddle},
        PositionCase{"..O / ..O / ..O", -10, true, D::VerticalDown},
        PositionCase{"X.. / .X. / ..X", 10, true, D::RightDiagonal},
        PositionCase{"..O / .O. / O..", -10, true, D::LeftDiagonal},
        // One move completing row 0 and the diagonal: the score stops at the row, the line
        // reported is the later one.
        PositionCase{"XXX / OX. / O.X", 10, true, D::RightDiagonal},
        PositionCase{"OXO / XOX / OXO", -10, false, D::LeftDiagonal},
        // Lines of both sides (never in play) show the two precedences apart.
        PositionCase{"XXX / ... / OOO", 10, true, D::HorizontalDown},
        PositionCase{"O.X / O.X / O.X", -10, true, D::VerticalDown},
        // Cell values other than the marks never make a line.
        PositionCase{"777 / ... / ...", 0, true, D::VerticalMiddle}));

TEST(GameOverDirectionTest, NamesAndValuesAreThoseOfTheLinePictures) {
    const std::pair<GameOverDirection, const char*> expected[] = {
        {D::VerticalMiddle, "VerticalMiddle"}, {D::VerticalUp, "VerticalUp"},
        {D::VerticalDown, "VerticalDown"},     {D::HorizontalMiddle, "HorizontalMiddle"},
        {D::HorizontalUp, "HorizontalUp"},     {D::HorizontalDown, "HorizontalDown"},
        {D::RightDiagonal, "RightDiagonal"},   {D::LeftDiagonal, "LeftDiagonal"},
    };
    for (int value = 0; value < 8; ++value) {
        EXPECT_EQ(static_cast<int32_t>(expected[value].first), value);
        EXPECT_EQ(ToString(expected[value].first), expected[value].second);
    }
}

}  // namespace
}  // namespace tic_tac_toe
