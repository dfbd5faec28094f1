/*
 * Polls the game manager every frame until the maze ends, then records a single result: a daily
 * maze by its day, any other level by its number.
 */
#include "paint_maze/maze_tally.h"

#include "paint_maze/game_manager.h"
#include "paint_maze/level_complete_time.h"
#include "paint_maze/level_manager.h"
#include "paint_maze/level_replay.h"
#include "paint_maze/stars_rule.h"
#include "platform/core/engine.h"
#include "shell/statistics/statistics.h"

using namespace platform;

void MazeTally::Update() {
    PM::GameManager* manager = PM::GameManager::singleton.Get(GetEngine());
    // Once a result is recorded, later frames do nothing, though the end state lasts.
    if (counted || !manager) return;
    SceneObject* over = manager->levelNotCompletePanel.Get();
    const bool timedOut = over && over->activeSelf();
    if (!manager->levelClear && !timedOut) return;
    counted = true;
    // Numbered as its label counts, from the index actually built (past the last level it is drawn).
    LevelManager* levels = FindObjectOfType<LevelManager>();
    // Zero stands for no level manager.
    const int level = levels ? levels->BuiltIndex() + 1 : 0;
    Statistics& statistics = Statistics::Of(GetEngine());
    const float seconds = manager->levelCompleteTime ? manager->levelCompleteTime->timeCount : 0.0f;
    if (const PM::LevelReplay& replay = PM::LevelReplay::Of(GetEngine()); replay.Daily()) {
        const PM::Day& day = replay.DailyDay();
        // Packed as year, month and day digits: 5 March ends in 0305.
        const auto date = static_cast<int32_t>(day.year * 10000 + static_cast<int>(day.month) * 100 + static_cast<int>(day.day));
        statistics.RecordDailyMaze(PM::DayNumber(day), date, manager->levelClear, seconds);
        // A daily maze must not also count as a numbered level.
        return;
    }
    if (manager->levelClear) {
        statistics.RecordMazeCleared(level, PM::StarsForTime(seconds), seconds);
    } else {
        statistics.RecordMazeTimedOut(level);
    }
}
