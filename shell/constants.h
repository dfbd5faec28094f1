#pragma once

#include <map>
#include <optional>
#include <string>

namespace Base {

// The scene-name table: game number 1 to 5 to the scene that holds the game. The menu is not in it;
// it is always scene number 0.
struct Constants {
    static inline const std::map<int, std::string> SceneName = {
        {1, "FourInARow"}, {2, "TicTakToe"}, {3, "UnlockPuzzle"}, {4, "PaintMaze"}, {5, "Plummet"},
    };

    // The scene of that game number, or none when the table has no such entry.
    static std::optional<std::string> GetSceneName(int key);
};

}  // namespace Base
