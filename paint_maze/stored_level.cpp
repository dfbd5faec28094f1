#include "paint_maze/stored_level.h"

#include "platform/core/engine.h"
#include "platform/storage/settings.h"

namespace PM {

int StoredLevel(platform::Engine& engine) { return engine.settings ? engine.settings->GetInt(levelKey, 0) : 0; }

void RaiseStoredLevel(platform::Engine& engine) {
    if (engine.settings) engine.settings->SetInt(levelKey, StoredLevel(engine) + 1);
}

int LevelIndexFor(int stored, int (*randomRange)(int, int)) {
    if (stored >= 99) return randomRange(5, 100);
    return stored < 0 ? 0 : stored;
}

}  // namespace PM
