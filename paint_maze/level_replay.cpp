/*
 * Remembers which level or maze of the day was chosen and answers, against the stored level, what
 * is being played. The choice outlives a reload of the paint maze scene and is dropped when a
 * scene of another name loads.
 */
#include "paint_maze/level_replay.h"

#include <algorithm>

#include "paint_maze/stored_level.h"
#include "platform/core/engine.h"

namespace PM {

namespace {
constexpr int kLevels = 100;  // the templates the game builds from
const char* const kSceneName = "PaintMaze";
}  // namespace

LevelReplay::LevelReplay(platform::Engine& engine) : engine(engine) {
    engine.scenes.sceneLoaded.AddListener(&lifetime, [this](platform::SceneInfo scene) {
        if (scene.name != kSceneName) End();
    });
}

LevelReplay& LevelReplay::Of(platform::Engine& engine) { return engine.Extension<LevelReplay>(); }

// Capped at the list's length: stored 4 gives 5 levels, stored 99 or 250 gives 100.
int LevelReplay::ReachedLevels(platform::Engine& engine) { return std::min(kLevels, StoredLevel(engine) + 1); }

int LevelReplay::ShownNumber(platform::Engine& engine) {
    const int replay = Of(engine).Index();
    return replay >= 0 ? replay + 1 : StoredLevel(engine) + 1;
}

std::string LevelReplay::ShownName(platform::Engine& engine) {
    return Of(engine).Daily() ? "Daily maze" : "Level " + std::to_string(ShownNumber(engine));
}

void LevelReplay::Choose(int index) {
    daily = false;
    chosen = index;
    // Index applies the rules to the new value, so a choice it rejects now is not kept to become
    // valid later.
    if (Index() < 0) chosen = -1;
}

int LevelReplay::Index() const {
    if (chosen < 0 || chosen >= ReachedLevels(engine)) return -1;
    // The stored level's own index is no replay: clearing it advances as ever.
    const int stored = StoredLevel(engine);
    // From stored 99 on, the stored value stands for a random level, so choosing index 99 is then
    // a real replay.
    return stored < kLevels - 1 && chosen == stored ? -1 : chosen;
}

}  // namespace PM
