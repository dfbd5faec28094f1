/*
 * Checks that a date's maze is repeatable, solvable and unlike those of the other sample dates,
 * and that day numbers follow the calendar.
 */
#include "paint_maze/daily_maze.h"

#include <gtest/gtest.h>

#include "paint_maze/solver.h"

namespace PM {
namespace {

// One maze per date, the same on every run and for every player, paintable, and another the next day.
TEST(DailyMazeTest, OneDateOneMazeAndTheNextDayAnother) {
    // The samples include neighbouring days, a change of year and a leap day.
    const Day days[] = {{2027, 1, 4}, {2027, 1, 5}, {2027, 12, 31}, {2028, 1, 1}, {2028, 2, 29}};
    std::vector<std::string> seen;
    for (const Day& day : days) {
        SCOPED_TRACE(DayText(day));
        const Level maze = DailyMaze(day);
        EXPECT_EQ(FormatLevel(DailyMaze(day)), FormatLevel(maze)) << "the same on a second run";
        EXPECT_TRUE(IsPaintable(maze));
        EXPECT_TRUE(IsEnclosed(maze));
        const std::optional<Solution> solution = Solve(maze);
        // An assertion, not an expectation, because the next check dereferences the solution.
        ASSERT_TRUE(solution);
        // The solution's rolls must paint as many cells as the level has floor.
        EXPECT_EQ(static_cast<int>(PaintedBy(maze, solution->rolls).size()), maze.FloorCount());
        EXPECT_EQ(maze.comment, "Maze of the day " + DayText(day));
        for (const std::string& other : seen) EXPECT_NE(FormatLevel(maze), other) << "a maze of another day";
        seen.push_back(FormatLevel(maze));
    }
}

TEST(DailyMazeTest, DayNumbersCountCalendarDays) {
    EXPECT_EQ(DayNumber({1970, 1, 1}), 0);
    EXPECT_EQ(DayNumber({2027, 1, 5}) - DayNumber({2027, 1, 4}), 1);
    // The 29th lies between the two dates, so the difference is 2; in a common year it would be 1.
    EXPECT_EQ(DayNumber({2028, 3, 1}) - DayNumber({2028, 2, 28}), 2) << "2028 is a leap year";
    EXPECT_EQ(DayNumber({2028, 1, 1}) - DayNumber({2027, 12, 31}), 1);
}

}  // namespace
}  // namespace PM
