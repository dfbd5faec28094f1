#pragma once

#include <filesystem>

#include "paint_maze/level.h"

namespace PM {

// The file of level `index` (0 for assets/paint_maze/levels/level_001.txt) as the app's asset lookup
// finds it; empty when it is nowhere to be found. Kept apart from the rules because the lookup
// lives with the media layer.
std::filesystem::path LevelFilePath(int index);

}  // namespace PM
