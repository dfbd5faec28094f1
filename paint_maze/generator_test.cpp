#include "paint_maze/generator.h"
#include "paint_maze/play_time.h"

#include <gtest/gtest.h>

#include <string>

namespace PM {
namespace {

TEST(GrowLevelTest, RepeatableAndPaintableWithinItsWalls) {
    for (const int index : {0, 30, 99}) {
        const GrowOptions shape = LevelShape(index);
        for (uint64_t seed = 1; seed <= 3; ++seed) {
            const Level level = GrowLevel(shape, seed);
            SCOPED_TRACE(FormatLevel(level));
            EXPECT_EQ(GrowLevel(shape, seed).rows, level.rows);
            EXPECT_EQ(level.width, shape.width);
            EXPECT_EQ(level.depth, shape.depth);
            // What the walk grows is a valid level file and every tile lies on a roll.
            std::string error;
            EXPECT_TRUE(ParseLevel(FormatLevel(level), &error).has_value()) << error;
            EXPECT_TRUE(EveryFloorOnARoll(level));
            EXPECT_TRUE(IsEnclosed(level));
        }
        EXPECT_NE(GrowLevel(shape, 1).rows, GrowLevel(shape, 2).rows);
    }
}

TEST(GrowLevelTest, AFullRoomStopsTheWalk) {
    GrowOptions options;
    options.width = 5;
    options.depth = 5;
    options.floorTiles = 100;  // more than the 3 x 3 room holds
    const Level level = GrowLevel(options, 3);
    EXPECT_LE(level.FloorCount(), 9);
    EXPECT_TRUE(IsPaintable(level));
}

// Each roll costs a pause and its own length from where the last one stopped; a roll into a wall
// only the pause and the settling.
TEST(PlaySecondsTest, EachRollFromWhereTheLastStopped) {
    std::string error;
    const auto level = ParseLevel("########\n"
                                  "#....###\n"
                                  "#.##.###\n"
                                  "#S.....#\n"
                                  "########\n", &error);
    ASSERT_TRUE(level) << error;
    const double pause = thinkSeconds;
    EXPECT_DOUBLE_EQ(PlaySeconds(*level, {}), 0);
    EXPECT_DOUBLE_EQ(PlaySeconds(*level, {kRight}), pause + RollSeconds(5));
    EXPECT_DOUBLE_EQ(PlaySeconds(*level, {kForward, kRight, kBack}), 3 * pause + RollSeconds(2) + RollSeconds(3) + RollSeconds(2));
    EXPECT_DOUBLE_EQ(PlaySeconds(*level, {kLeft}), pause + rollSettleSeconds);
}

TEST(MazeRandomTest, SameSeedSameNumbersAndRangesKept) {
    MazeRandom a(42), b(42);
    for (int i = 0; i < 1000; ++i) {
        const int n = a.Below(7);
        EXPECT_EQ(n, b.Below(7));
        EXPECT_GE(n, 0);
        EXPECT_LT(n, 7);
        const double u = a.Unit();
        EXPECT_EQ(u, b.Unit());
        EXPECT_GE(u, 0.0);
        EXPECT_LT(u, 1.0);
    }
    EXPECT_EQ(a.Below(0), 0);
}

}  // namespace
}  // namespace PM
