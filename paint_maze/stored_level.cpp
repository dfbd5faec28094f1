/*
 * Reads the level count clamped to its range and writes it back one higher.
 */
#include "paint_maze/stored_level.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/core/settings.h"

namespace PM {

int StoredLevel(platform::Engine& engine) {
    return std::clamp(engine.settings.GetInt(levelKey, 0), 0, kMaxStoredLevel);
}

void RaiseStoredLevel(platform::Engine& engine) {
    // Capping before adding keeps the sum from overflowing.
    engine.settings.SetInt(levelKey, std::min(StoredLevel(engine), kMaxStoredLevel - 1) + 1);
}

}  // namespace PM
