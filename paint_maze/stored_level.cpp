#include "paint_maze/stored_level.h"

#include "platform/core/engine.h"
#include "platform/core/settings.h"

namespace PM {

int StoredLevel(platform::Engine& engine) { return engine.settings.GetInt(levelKey, 0); }

void RaiseStoredLevel(platform::Engine& engine) {
    engine.settings.SetInt(levelKey, StoredLevel(engine) + 1);
}

}  // namespace PM
