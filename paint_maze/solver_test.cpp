#include "paint_maze/solver.h"

#include <algorithm>
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <queue>
#include <string>
#include <utility>

#include "paint_maze/generator.h"

namespace PM {
namespace {

Level Parse(const char* text) {
    std::string error;
    std::optional<Level> level = ParseLevel(text, &error);
    EXPECT_TRUE(level) << error;
    return level.value_or(Level{});
}

// A ring around a pillar, with a side row that only a stop at its right end reaches:
//   z=4  #######
//   z=3  #...###
//   z=2  #.#...#
//   z=1  #S....#
//   z=0  #######
const char* const kRing =
    "#######\n"
    "#...###\n"
    "#.#...#\n"
    "#S....#\n"
    "#######\n";

struct RollCase {
    const char* name;
    Cell from;
    Cell direction;
    Cell end;
    int passed;  // tiles on the path, both ends included
};

void PrintTo(const RollCase& c, std::ostream* os) { *os << c.name; }

class RollTest : public ::testing::TestWithParam<RollCase> {};

TEST_P(RollTest, StopsOnTheLastFloorBeforeAWall) {
    const RollCase& c = GetParam();
    const Level level = Parse(kRing);
    EXPECT_EQ(RollEnd(level, c.from, c.direction), c.end);
    const std::vector<Cell> path = RollPath(level, c.from, c.direction);
    ASSERT_EQ(static_cast<int>(path.size()), c.passed);
    EXPECT_EQ(path.front(), c.from);
    EXPECT_EQ(path.back(), c.end);
    for (size_t i = 1; i < path.size(); ++i) EXPECT_EQ(path[i], path[i - 1] + c.direction);
}

INSTANTIATE_TEST_SUITE_P(
    Ring, RollTest,
    ::testing::Values(RollCase{"RightAlongTheNearRow", {1, 1}, kRight, {5, 1}, 5},
                      RollCase{"ForwardUpTheLeftSide", {1, 1}, kForward, {1, 3}, 3},
                      RollCase{"IntoTheWallStays", {1, 1}, kLeft, {1, 1}, 1},
                      RollCase{"BackIntoTheWallStays", {1, 1}, kBack, {1, 1}, 1},
                      RollCase{"ForwardUpTheRightSide", {5, 1}, kForward, {5, 2}, 2},
                      RollCase{"LeftStopsAtThePillar", {5, 2}, kLeft, {3, 2}, 3},
                      RollCase{"FromAWallGoesNowhere", {2, 2}, kRight, {2, 2}, 1},
                      RollCase{"NoDirectionGoesNowhere", {1, 1}, Cell{}, {1, 1}, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// The shortest roll count by brute force over (place, painted tiles), for mazes of up to 64 tiles;
// -1 when no sequence paints them all.
int BruteForceShortest(const Level& level) {
    std::map<std::pair<int, int>, int> bit;  // tile -> bit
    for (int z = 0; z < level.depth; ++z) {
        for (int x = 0; x < level.width; ++x) {
            if (level.IsFloor({x, z})) bit.emplace(std::make_pair(x, z), static_cast<int>(bit.size()));
        }
    }
    const uint64_t all = bit.size() == 64 ? ~uint64_t{0} : (uint64_t{1} << bit.size()) - 1;
    auto bitOf = [&](Cell c) { return uint64_t{1} << bit.at({c.x, c.z}); };
    struct State {
        Cell at;
        uint64_t painted;
        int rolls;
    };
    std::map<std::pair<std::pair<int, int>, uint64_t>, bool> seen;
    std::queue<State> queue;
    queue.push({level.start, bitOf(level.start), 0});
    seen[{{level.start.x, level.start.z}, bitOf(level.start)}] = true;
    while (!queue.empty()) {
        const State s = queue.front();
        queue.pop();
        if (s.painted == all) return s.rolls;
        for (const Cell d : kRollDirections) {
            uint64_t painted = s.painted;
            for (const Cell c : RollPath(level, s.at, d)) painted |= bitOf(c);
            const Cell end = RollEnd(level, s.at, d);
            if (seen.emplace(std::make_pair(std::make_pair(end.x, end.z), painted), true).second) {
                queue.push({end, painted, s.rolls + 1});
            }
        }
    }
    return -1;
}

void ExpectPaintsEverything(const Level& level, const Solution& solution) {
    EXPECT_EQ(static_cast<int>(PaintedBy(level, solution.rolls).size()), level.FloorCount());
}

TEST(SolveTest, MatchesBruteForceOnSmallMazes) {
    std::vector<Level> levels{Parse(kRing)};
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        GrowOptions options;
        options.floorTiles = 14 + static_cast<int>(seed % 6);
        levels.push_back(GrowLevel(options, seed));
    }
    for (const Level& level : levels) {
        SCOPED_TRACE(FormatLevel(level));
        const int expected = BruteForceShortest(level);
        const std::optional<Solution> solution = Solve(level);
        if (expected < 0) {
            EXPECT_FALSE(solution.has_value());
            continue;
        }
        ASSERT_TRUE(solution.has_value());
        EXPECT_TRUE(solution->shortest);
        EXPECT_EQ(static_cast<int>(solution->rolls.size()), expected);
        EXPECT_EQ(solution->lowerBound, expected);
        ExpectPaintsEverything(level, *solution);
    }
}

// Out of budget at any point of the search, from the first state to the optimum's own level of
// estimates, the bound is one every sequence needs: never past the optimum a full solve finds.
TEST(SolveTest, OutOfBudgetGivesAShortSequenceAndAProvedBound) {
    // Small mazes, and a large one on which the fallback search finds 37 rolls against the optimum's 35
    // (there a bound too high is not hidden by a fallback that happens to be shortest).
    const std::pair<int, uint64_t> grown[] = {{40, 7}, {40, 11}, {40, 23}, {40, 42}, {85, 15}};
    for (const auto& [shape, seed] : grown) {
        const Level level = GrowLevel(LevelShape(shape), seed);
        SCOPED_TRACE(FormatLevel(level));
        const std::optional<Solution> exact = Solve(level);
        ASSERT_TRUE(exact && exact->shortest);
        const int optimum = static_cast<int>(exact->rolls.size());
        // Checks the search stopped after `budget` states; true when it ran out and showed it (the
        // fallback's sequence is longer than the optimum).
        auto outOfBudget = [&](int budget) {
            SCOPED_TRACE(budget);
            SolveLimits limits;
            limits.maxExpandedStates = budget;
            const std::optional<Solution> bounded = Solve(level, limits);
            EXPECT_TRUE(bounded.has_value());
            if (!bounded) return false;
            EXPECT_LE(bounded->lowerBound, optimum);
            EXPECT_GE(static_cast<int>(bounded->rolls.size()), optimum);
            // Called shortest only when it meets the bound, which only a shortest one can.
            EXPECT_EQ(bounded->shortest, static_cast<int>(bounded->rolls.size()) == bounded->lowerBound);
            if (bounded->shortest) {
                EXPECT_EQ(static_cast<int>(bounded->rolls.size()), optimum);
            }
            ExpectPaintsEverything(level, *bounded);
            return static_cast<int>(bounded->rolls.size()) > optimum;
        };
        int ranOut = -1, finished = -1;
        for (int budget = 0; budget <= SolveLimits{}.maxExpandedStates; budget = budget * 2 + 1) {
            if (outOfBudget(budget)) ranOut = budget;
            else if (finished < 0) finished = budget;
            if (ranOut >= 0 && finished > ranOut) break;  // more budget only repeats the full solve
        }
        // Where running out shows, the last budget that still runs out stops the search in the
        // optimum's own level of estimates.
        if (ranOut < 0 || finished < ranOut) continue;
        while (finished - ranOut > 1) {
            const int middle = ranOut + (finished - ranOut) / 2;
            (outOfBudget(middle) ? ranOut : finished) = middle;
        }
    }
}

TEST(SolveTest, AStartOnItsOwnNeedsNoRolls) {
    const std::optional<Solution> solution = Solve(Parse("###\n#S#\n###\n"));
    ASSERT_TRUE(solution);
    EXPECT_TRUE(solution->rolls.empty());
    EXPECT_TRUE(solution->shortest);
}

TEST(PaintableTest, APocketNoRollReachesIsNotPaintable) {
    // The right-hand room is floor the ball can never get into.
    const Level pocket = Parse(
        "#######\n"
        "#S..#.#\n"
        "#.#.#.#\n"
        "#...#.#\n"
        "#######\n");
    EXPECT_FALSE(IsPaintable(pocket));
    EXPECT_FALSE(Solve(pocket).has_value());
    // In an open room the ball stops only in the corners, so no roll crosses the middle tile.
    const Level room = Parse(
        "#####\n"
        "#S..#\n"
        "#...#\n"
        "#...#\n"
        "#####\n");
    EXPECT_FALSE(IsPaintable(room));
    EXPECT_TRUE(IsPaintable(Parse(kRing)));
}

// Every tile lies on some roll between reachable places, but whichever part is painted first, the
// ball cannot come back for the rest: not paintable, and the level file is refused with that reason.
TEST(PaintableTest, TrapsThatStrandTheBallAreRefused) {
    const char* const traps[] = {
        "#######\n"
        "#.....#\n"
        "#...S.#\n"
        "#.##..#\n"
        "#.#...#\n"
        "#####.#\n"
        "#######\n",
        "######\n"
        "#.#..#\n"
        "#...S#\n"
        "#.#..#\n"
        "#..###\n"
        "######\n",
        "######\n"
        "#.S..#\n"
        "##.###\n"
        "#....#\n"
        "##..##\n"
        "######\n",
    };
    const std::filesystem::path file = std::filesystem::temp_directory_path() / "pastime-trap-level.txt";
    for (const char* text : traps) {
        SCOPED_TRACE(text);
        const Level level = Parse(text);
        EXPECT_TRUE(EveryFloorOnARoll(level));
        EXPECT_EQ(BruteForceShortest(level), -1);
        EXPECT_FALSE(Solve(level).has_value());
        EXPECT_FALSE(IsPaintable(level));
        std::ofstream(file) << text;
        std::string error;
        EXPECT_FALSE(LoadLevelFile(file, &error).has_value());
        EXPECT_NE(error.find("cannot all be painted"), std::string::npos) << error;
    }
    std::ofstream(file) << kRing;
    std::string error;
    EXPECT_TRUE(LoadLevelFile(file, &error).has_value()) << error;
    std::filesystem::remove(file);
}

Level Grid(std::vector<std::string> rows, Cell start) {
    Level level;
    level.width = static_cast<int>(rows[0].size());
    level.depth = static_cast<int>(rows.size());
    level.rows = std::move(rows);
    level.start = start;
    return level;
}

TEST(EnclosedTest, EveryRayMeetsAWallWithinReach) {
    EXPECT_TRUE(IsEnclosed(Parse(kRing)));
    // The parser refuses both of these, so they are built by hand. An open end lets the ray out of
    // the grid, where there is nothing to hit.
    EXPECT_FALSE(IsEnclosed(Grid({"#####", "#S...", "#####"}, {1, 1})));
    // A corridor whose far wall's face is 100.5 units from the start is too long for the ray.
    const int run = 101;
    const std::string wall(static_cast<size_t>(run + 2), '#');
    EXPECT_FALSE(IsEnclosed(Grid({wall, "#S" + std::string(run - 1, '.') + "#", wall}, {1, 1})));
    EXPECT_TRUE(IsEnclosed(Grid({wall.substr(1), "#S" + std::string(run - 2, '.') + "#", wall.substr(1)}, {1, 1})));
}


// A hint is the first roll of a shortest way from where the level stands: taking hint after hint from
// any point of a level paints it all, in no more rolls than the shortest way from that point.
TEST(SolveFromTest, FollowingTheNextRollAlwaysFinishes) {
    std::vector<Level> levels{Parse(kRing)};
    for (uint64_t seed = 1; seed <= 12; ++seed) {
        GrowOptions options;
        options.floorTiles = 16 + static_cast<int>(seed % 8);
        levels.push_back(GrowLevel(options, seed));
    }
    for (const Level& level : levels) {
        SCOPED_TRACE(FormatLevel(level));
        const std::optional<Solution> whole = Solve(level);
        if (!whole) continue;
        const std::optional<Solution> fromStart = SolveFrom(level, level.start, {level.start});
        ASSERT_TRUE(fromStart);
        EXPECT_EQ(fromStart->rolls, whole->rolls) << "from the start it is the level's own solution";
        // Wander a few rolls first (the first legal direction each time), then follow the hints.
        Cell at = level.start;
        std::vector<Cell> painted{at};
        auto roll = [&](Cell direction) {
            for (const Cell c : RollPath(level, at, direction))
                if (std::find(painted.begin(), painted.end(), c) == painted.end()) painted.push_back(c);
            at = RollEnd(level, at, direction);
        };
        for (int wander = 0; wander < 2; ++wander)
            for (const Cell d : kRollDirections)
                if (RollEnd(level, at, d) != at) {
                    roll(d);
                    break;
                }
        std::optional<Solution> rest = SolveFrom(level, at, painted);
        if (!rest) continue;  // the wandering stranded the ball: no hint can help, and none is given
        const size_t budget = rest->rolls.size();
        size_t hints = 0;
        while (static_cast<int>(painted.size()) < level.FloorCount() && hints <= budget) {
            const std::optional<Solution> next = SolveFrom(level, at, painted);
            ASSERT_TRUE(next && !next->rolls.empty());
            ASSERT_EQ(next->rolls.size(), budget - hints) << "each hint takes one roll off the way";
            roll(next->rolls.front());
            ++hints;
        }
        EXPECT_EQ(static_cast<int>(painted.size()), level.FloorCount());
        EXPECT_EQ(hints, budget);
    }
}

}  // namespace
}  // namespace PM
