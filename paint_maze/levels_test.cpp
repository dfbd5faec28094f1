// The shipped levels, loaded from their files and proved one by one.

#include <gtest/gtest.h>

#include <string>

#include "paint_maze/level_file.h"
#include "paint_maze/play_time.h"
#include "paint_maze/solver.h"
#include "paint_maze/stars_rule.h"

namespace PM {
namespace {

TEST(ShippedLevelsTest, EachPaintableEnclosedAndNoEasierThanTheOneBefore) {
    constexpr int kSlack = 2;
    int previousBest = 0;  // the best roll count of the level before (an upper bound when not proved)
    for (int index = 0; index < levelFileCount; ++index) {
        SCOPED_TRACE("level " + std::to_string(index + 1));
        const std::filesystem::path path = LevelFilePath(index);
        ASSERT_FALSE(path.empty()) << LevelAssetName(index) << " is not among the assets";
        std::string error;
        const std::optional<Level> level = LoadLevelFile(path, &error);
        ASSERT_TRUE(level) << error;
        // Within what the loader allows (a limit kept no larger than the largest level shipped).
        EXPECT_LE(level->width, kMaxLevelWidth);
        EXPECT_LE(level->depth, kMaxLevelDepth);
        EXPECT_GE(level->depth, level->width);
        EXPECT_TRUE(IsPaintable(*level));
        EXPECT_TRUE(IsEnclosed(*level));
        const std::optional<Solution> best = Solve(*level);
        ASSERT_TRUE(best) << "no sequence of rolls paints every tile";
        EXPECT_EQ(static_cast<int>(PaintedBy(*level, best->rolls).size()), level->FloorCount());
        // Three stars are within reach: the shortest way, played at the ball's speed with a pause
        // before every roll, ends inside their time.
        EXPECT_LT(PlaySeconds(*level, best->rolls), threeStarSeconds) << best->rolls.size() << " rolls";
        // The rolls every solution needs are at least the previous level's best, less the slack.
        EXPECT_GE(best->lowerBound, previousBest - kSlack);
        previousBest = static_cast<int>(best->rolls.size());
    }
}

TEST(ShippedLevelsTest, TheFirstIsAQuickFiveByFiveRoom) {
    const std::optional<Level> level = LoadLevelFile(LevelFilePath(0), nullptr);
    ASSERT_TRUE(level);
    EXPECT_EQ(level->width, 7);
    EXPECT_EQ(level->depth, 7);
    const std::optional<Solution> best = Solve(*level);
    ASSERT_TRUE(best && best->shortest);
    EXPECT_GE(best->rolls.size(), 3u);
    EXPECT_LE(best->rolls.size(), 5u);
}

TEST(ShippedLevelsTest, AMissingLevelIsNotFound) {
    EXPECT_TRUE(LevelFilePath(levelFileCount).empty());
}

}  // namespace
}  // namespace PM
