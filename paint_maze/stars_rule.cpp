/*
 * Maps play time to stars, limits included: 60 s earns two.
 */
#include "paint_maze/stars_rule.h"

namespace PM {

int StarsForTime(float seconds) {
    if (seconds <= threeStarSeconds) return 3;
    if (seconds <= twoStarSeconds) return 2;
    return 1;
}

}  // namespace PM
