#include "paint_maze/stored_level.h"

#include "platform/core/engine.h"
#include "platform/core/settings.h"

namespace PM {

int StoredLevel(platform::Engine& engine) { return engine.settings.GetInt(levelKey, 0); }

void RaiseStoredLevel(platform::Engine& engine) {
    engine.settings.SetInt(levelKey, StoredLevel(engine) + 1);
}

int LevelIndexFor(int stored, const std::function<int(int, int)>& randomRange) {
    if (stored >= 99) return randomRange(5, 100);
    return stored < 0 ? 0 : stored;
}

}  // namespace PM
