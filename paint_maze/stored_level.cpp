#include "paint_maze/stored_level.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/storage/settings.h"

namespace PM {

int StoredLevel(platform::Engine& engine) {
    return std::clamp(engine.settings.GetInt(levelKey, 0), 0, kMaxStoredLevel);
}

void RaiseStoredLevel(platform::Engine& engine) {
    engine.settings.SetInt(levelKey, std::min(StoredLevel(engine), kMaxStoredLevel - 1) + 1);
}

int LevelIndexFor(int stored, const std::function<int(int, int)>& randomRange) {
    if (stored >= 99) return randomRange(5, 100);
    return stored < 0 ? 0 : stored;
}

}  // namespace PM
