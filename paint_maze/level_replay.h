#pragma once

#include <string>

#include "paint_maze/daily_maze.h"
#include "platform/core/handle.h"

namespace platform {
class Engine;
}

namespace PM {

// A level of the map played again. The stored level stays what it is: the replay builds the chosen
// level, its restarts build it again, and clearing or skipping it goes back to the stored level
// without raising it. Leaving the paint maze ends it. Kept for the launch by the engine.
class LevelReplay {
public:
    explicit LevelReplay(platform::Engine& engine);

    static LevelReplay& Of(platform::Engine& engine);

    // Levels reached so far, numbered from 1: every one the stored level has passed, and the next.
    static int ReachedLevels(platform::Engine& engine);

    // The index to replay, when one is asked for and reached; -1 for the stored level's own.
    int Index() const;
    // The stored level's own index (or one not reached) asks for no replay.
    void Choose(int index);
    void End() {
        chosen = -1;
        daily = false;
    }
    // The maze of `day` instead of a level of the list, on the same terms as a replay.
    void ChooseDaily(const Day& day) {
        End();
        daily = true;
        dailyDay = day;
    }
    bool Daily() const { return daily; }
    const Day& DailyDay() const { return dailyDay; }

    // The number the level's labels show: the replayed level's, else the stored value plus one.
    static int ShownNumber(platform::Engine& engine);
    // What the labels call the level: "Level N", or the maze of the day.
    static std::string ShownName(platform::Engine& engine);

private:
    platform::Engine& engine;
    int chosen = -1;
    bool daily = false;
    Day dailyDay;
    platform::Lifetime lifetime;
};

}  // namespace PM
