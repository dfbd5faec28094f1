/*
 * Chooses what the scene builds when it starts: the maze of the day if it is chosen, else the
 * replayed level, else the level for the stored value. The choice is read once in Start, so it has
 * to be recorded in LevelReplay before the scene loads.
 */
#include "paint_maze/level_manager.h"

#include <string>

#include "paint_maze/level_index.h"
#include "paint_maze/level_prefabs.h"
#include "paint_maze/level_replay.h"
#include "paint_maze/stored_level.h"
#include "platform/core/log.h"
#include "platform/core/engine.h"

using namespace platform;

void LevelManager::Start() {
    if (daily && PM::LevelReplay::Of(GetEngine()).Daily()) {
        Instantiate(daily, nullptr);
        return;
    }
    const int stored = PM::StoredLevel(GetEngine());
    Random& random = GetEngine().random;
    int index = PM::LevelIndexFor(stored, [&random](int lo, int hi) { return random.Range(lo, hi); });
    // A level of the map played again takes the stored level's place for this visit.
    if (const int replay = PM::LevelReplay::Of(GetEngine()).Index(); replay >= 0) index = replay;
    const size_t count = levelPrefabs ? levelPrefabs->levelPrefabs.size() : 0;
    if (count == 0) {
        Log::Write("LevelManager: no level templates to build");
        return;
    }
    // An index past the list falls back to the first level: with 50 templates, index 60 builds
    // index 0.
    if (static_cast<size_t>(index) >= count) {
        Log::Write("LevelManager: level " + std::to_string(index) + " is missing; building level 0");
        index = 0;
    }
    builtIndex = index;
    Instantiate(levelPrefabs->levelPrefabs[static_cast<size_t>(index)], nullptr);
}
