/*
 * Turns the game catalog into a map from game number to scene name, once, during static
 * initialisation; lookups then read only that map.
 */
#include "shell/constants.h"

#include "shell/game_catalog.h"

namespace Base {

namespace {
// If two games shared a number, emplace would keep the first.
std::map<int, std::string> SceneNamesOfTheCatalog() {
    std::map<int, std::string> names;
    for (const GameInfo& game : GameCatalog()) names.emplace(game.number, game.sceneName);
    return names;
}
}  // namespace

const std::map<int, std::string> Constants::SceneName = SceneNamesOfTheCatalog();

std::optional<std::string> Constants::GetSceneName(int key) {
    for (const auto& [number, name] : SceneName)
        if (number == key) return name;
    return std::nullopt;
}

}  // namespace Base
