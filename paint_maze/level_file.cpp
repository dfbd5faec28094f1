/*
 * Finds a level's file by passing the name from LevelAssetName to the asset lookup.
 */
#include "paint_maze/level_file.h"

#include "platform/resources/asset_path.h"

namespace PM {

std::filesystem::path LevelFilePath(int index) { return platform::FindAsset(LevelAssetName(index)); }

}  // namespace PM
