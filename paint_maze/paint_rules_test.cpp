/*
 * Runs tables of inputs through the swipe, star and level rules, with rows close to the limits. A
 * failed EXPECT prints its row's name or input and the loop goes on. The level test passes in a
 * recorder as its random source, then reads the requested range from two shared variables.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "paint_maze/level_index.h"
#include "paint_maze/stars_rule.h"
#include "paint_maze/swipe.h"

namespace {

TEST(SwipeRollDirection, AxisSwipesRollAndDiagonalsDoNot) {
    struct Case {
        const char* name;
        float x, y;
        std::optional<PM::Cell> roll;
    };
    // Inputs are unit vectors, and sin 30° = 0.5 is a strict limit: x = 0.49 still rolls forward,
    // x = 0.5 gives no roll.
    const Case cases[] = {
        {"right", 1, 0, PM::kRight},
        {"left", -1, 0, PM::kLeft},
        {"up the screen is forward", 0, 1, PM::kForward},
        {"down the screen is back", 0, -1, PM::kBack},
        {"just inside 30 degrees of vertical", 0.49f, 0.8717f, PM::kForward},
        {"just inside 30 degrees of horizontal", -0.8717f, 0.49f, PM::kLeft},
        {"x exactly 0.5 is not vertical, y 0.87 not horizontal", 0.5f, 0.8660254f, std::nullopt},
        {"y exactly -0.5", 0.8660254f, -0.5f, std::nullopt},
        {"45 degrees", 0.7071068f, 0.7071068f, std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(PM::SwipeRollDirection(c.x, c.y), c.roll) << c.name;
}

TEST(StarsForTime, BoundariesBelongToTheBetterAward) {
    struct Case {
        float seconds;
        int stars;
    };
    const Case cases[] = {{0, 3}, {20, 3}, {20.01f, 2}, {60, 2}, {60.01f, 1}, {90, 1}};
    for (const Case& c : cases) EXPECT_EQ(PM::StarsForTime(c.seconds), c.stars) << c.seconds << " s";
}

int lastMin = -1, lastMax = -1;
int RecordRange(int minInclusive, int maxExclusive) {
    lastMin = minInclusive;
    lastMax = maxExclusive;
    // Matches no stored value in the table, so an index of 42 shows the pick was used.
    return 42;
}

TEST(LevelIndexFor, StoredValueBelow99IsTheIndexElseARandomLaterLevel) {
    struct Case {
        int stored;
        int index;
        bool random;
    };
    const Case cases[] = {{0, 0, false}, {7, 7, false}, {98, 98, false}, {99, 42, true}, {500, 42, true}, {-4, 0, false}};
    for (const Case& c : cases) {
        // Without this reset, the -4 row would still see the 5 recorded by the 500 row.
        lastMin = lastMax = -1;
        EXPECT_EQ(PM::LevelIndexFor(c.stored, RecordRange), c.index) << c.stored;
        if (c.random) {
            EXPECT_EQ(lastMin, 5) << c.stored;
            EXPECT_EQ(lastMax, 100) << c.stored;  // 99 included
        } else {
            // Still -1 means the picker was not called.
            EXPECT_EQ(lastMin, -1) << c.stored;
        }
    }
}

}  // namespace
