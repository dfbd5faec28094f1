#pragma once

#include <string>
#include <vector>

#include "platform/core/color.h"
#include "platform/render/sprite.h"

// The five games as the menu and the house advertisements present them, in game-number order.
struct GameInfo {
    int number;
    std::string title;
    std::string tagline;
    platform::SpriteShape icon;
    platform::Color color;
};

const std::vector<GameInfo>& GameCatalog();
