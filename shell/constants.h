#pragma once

#include <map>
#include <optional>
#include <string>

namespace Base {

// The scene-name table: game number 1 to 5 to the scene that holds the game, taken from the game
// catalog. The menu is not in it; it is always scene number 0.
struct Constants {
    static const std::map<int, std::string> SceneName;

    // The scene of that game number, or none when the table has no such entry.
    static std::optional<std::string> GetSceneName(int key);
};

}  // namespace Base
