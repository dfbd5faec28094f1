#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/core/color.h"
#include "platform/core/scene_manager.h"
#include "platform/render/sprite.h"

namespace platform {
class Settings;
}

// The one list of the five games, in game-number order: it feeds the build's scene list, the
// scene-name table and the menu. The game number is also the scene number (the menu is 0).
struct GameInfo {
    int number;
    std::string sceneName;
    std::string title;
    std::string tagline;
    platform::SpriteShape icon;
    platform::Color color;
    // What the menu card shows of the player's progress, read from the stored settings; empty: nothing.
    std::string (*progress)(const platform::Settings&) = nullptr;
};

const std::vector<GameInfo>& GameCatalog();

// The build's scenes: the menu at 0, then each game of the catalog under its scene name, built by
// its entry in `builders` or, while a game has none, a placeholder with its title and icon. A game
// named in `late` has its place but no builder yet: its code arrives later (SceneManager::ProvideScene).
void RegisterGameScenes(platform::Engine& engine,
                        const std::map<std::string, platform::SceneManager::Builder>& builders = {},
                        const std::set<std::string>& late = {});
