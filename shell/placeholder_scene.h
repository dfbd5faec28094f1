#pragma once

#include <string>

#include "platform/render/sprite.h"

namespace platform {
class Engine;
}

// A stand-in game scene: the game's title and icon, and a home button.
void BuildPlaceholderScene(platform::Engine& engine, const std::string& title, platform::SpriteShape icon);
