#pragma once

#include <cstdint>
#include <vector>

#include "paint_maze/level.h"
#include "paint_maze/solver.h"

namespace PM {

// A small repeatable random source (the same numbers on every compiler and library).
class MazeRandom {
public:
    explicit MazeRandom(uint64_t seed) : state_(seed) {}
    uint64_t Next();
    int Below(int n);  // uniform in [0, n); 0 when n <= 0
    double Unit();     // uniform in [0, 1)

private:
    uint64_t state_;
};

struct GrowOptions {
    int width = 7;         // walls included
    int depth = 7;
    int floorTiles = 16;   // carve until the maze has at least this many floor tiles
    int longestCorridor = 4;
    double keepGoing = 0.7;  // chance to carve on from where the last corridor ended, else from any stopping place
};

// One roll-carving walk: from the start, again and again pick a direction, roll to the wall and
// carve a straight corridor beyond it that ends at a wall, so every carved tile lies on a roll. A
// corridor that would leave some tile unpaintable (it may open a wall that stopped another roll)
// is filled in again. Returns a level surrounded by walls; it may stop short of `floorTiles` when
// the grid is full.
Level GrowLevel(const GrowOptions& options, uint64_t seed);

// What the level at `index` (0 for the first) is grown with.
GrowOptions LevelShape(int index);

struct GeneratedLevel {
    Level level;
    Solution solution;
};

inline constexpr uint64_t kLevelSeed = 20240612;

// The longest a level's shortest solution may take to play (PlaySeconds): under the 20 s of three
// stars, with room to spare for the physics steps.
inline constexpr double threeStarPlayBudget = 19.0;

// The levels in order: for each, several walks of its shape, solved, and the one whose shortest
// solution best fits the rising curve of roll counts kept, among those whose shortest solution
// plays within threeStarPlayBudget. The comment line records the level number, its tiles and its
// best roll count.
std::vector<GeneratedLevel> GenerateLevels(uint64_t seed, int count);

// The roll count the curve aims at for the level at `index`.
int TargetRolls(int index);

}  // namespace PM
