#pragma once

#include <optional>
#include <vector>

#include "paint_maze/level.h"

namespace PM {

// Where a roll from `from` along `direction` stops: the last floor tile before a wall. A roll
// straight into a wall, from a wall, or with no direction stays where it is.
Cell RollEnd(const Level& level, Cell from, Cell direction);

// The tiles a roll passes over, `from` and the end included (just `from` when it cannot move).
std::vector<Cell> RollPath(const Level& level, Cell from, Cell direction);

// Every tile the ball can come to rest on, the start first, then in the order a breadth-first walk
// over rolls finds them.
std::vector<Cell> StoppingPlaces(const Level& level);

struct Solution {
    std::vector<Cell> rolls;  // directions in order
    // True when no shorter sequence exists. Otherwise the search ran out of budget: `rolls` is a
    // short sequence and `lowerBound` what the search proved every sequence needs.
    bool shortest = true;
    int lowerBound = 0;
};

struct SolveLimits {
    // States the exact search may take from its queue before it settles for a bounded search.
    int maxExpandedStates = 2'000'000;
};

// A sequence of rolls from the start that paints every floor tile (the start tile is painted from
// the beginning); shortest when `shortest` says so. Nothing when some tile can never be painted,
// when every sequence strands the ball away from some tile, or when the search ran out of budget
// and the bounded search found no sequence either.
std::optional<Solution> Solve(const Level& level);
std::optional<Solution> Solve(const Level& level, const SolveLimits& limits);

// As Solve, for a level under way: the ball at rest at `at`, the tiles of `painted` painted already
// (the rest still to paint). A shortest answer's first roll is the best next roll from there.
std::optional<Solution> SolveFrom(const Level& level, Cell at, const std::vector<Cell>& painted,
                                  const SolveLimits& limits = {});

// The tiles a sequence of rolls paints, counted once each, start included, in the order painted.
std::vector<Cell> PaintedBy(const Level& level, const std::vector<Cell>& rolls);

// Every floor tile lies on some roll between stopping places reachable from the start: quick, and
// needed for painting, but not enough (the ball can be stranded before it has painted them all).
bool EveryFloorOnARoll(const Level& level);

// Some sequence of rolls from the start paints every floor tile: exactly when Solve finds one.
bool IsPaintable(const Level& level);

// The first floor tile (in the text's reading order) that no roll from a reachable stopping place
// passes over: the ball can never reach it. Nothing when every tile is reached.
std::optional<Cell> UnreachableFloor(const Level& level);

// Every ray along a roll direction from every stopping place meets a wall within 100 units
// (tiles are one unit; the ball sits at a tile's centre, the wall's face half a unit before its own).
bool IsEnclosed(const Level& level);

inline constexpr double kMaxRayLength = 100.0;

}  // namespace PM
