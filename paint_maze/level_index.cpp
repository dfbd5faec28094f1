/*
 * Turns negative stored values into 0, keeps 0 to 98, and leaves the draw for 99 and up to the
 * caller's generator.
 */
#include "paint_maze/level_index.h"

namespace PM {

int LevelIndexFor(int stored, const std::function<int(int, int)>& randomRange) {
    if (stored >= 99) return randomRange(5, 100);
    return stored < 0 ? 0 : stored;
}

}  // namespace PM
