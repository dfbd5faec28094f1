/*
 * Estimates play time by replaying the rolls on the level and adding up each one's pause and
 * travel.
 */
#include "paint_maze/play_time.h"

#include <cstdlib>

#include "paint_maze/solver.h"

namespace PM {

// Six tiles take 6 / 12 + 0.04 = 0.54 seconds.
double RollSeconds(int tiles) { return tiles / rollTilesPerSecond + rollSettleSeconds; }

double PlaySeconds(const Level& level, const std::vector<Cell>& rolls) {
    double seconds = 0;
    Cell at = level.start;
    for (const Cell direction : rolls) {
        const Cell end = RollEnd(level, at, direction);
        seconds += thinkSeconds + RollSeconds(std::abs(end.x - at.x) + std::abs(end.z - at.z));
        at = end;
    }
    return seconds;
}

}  // namespace PM
