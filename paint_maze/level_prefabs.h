#pragma once

#include <vector>

#include "platform/core/engine.h"

// The level templates in level order; each builds a whole maze with its tiles and walls.
struct LevelPrefabs {
    std::vector<platform::Prefab> levelPrefabs;
};
