/*
 * Adds each frame's deltaTime while startCount is set, and drops startCount when the manager
 * reports the level clear, so that frame adds nothing.
 */
#include "paint_maze/level_complete_time.h"

#include "paint_maze/game_manager.h"
#include "platform/core/engine.h"

void LevelCompleteTime::Update() {
    PM::GameManager* manager = PM::GameManager::singleton.Get(GetEngine());
    if (manager && manager->levelClear) startCount = false;
    else if (startCount) timeCount += GetEngine().clock.deltaTime;
}
