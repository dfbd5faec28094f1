#pragma once

#include <cstddef>

// Assets that travel in the browser's games module instead of the first download (the paint maze's
// levels): the bytes of each file of the packed assets' folder under its path there. The list is
// written at build time from that folder (cmake/embed_files.py).
struct LateAsset {
    const char* path;  // relative to the assets folder, e.g. "paint_maze/levels/level_001.txt"
    const unsigned char* bytes;
    std::size_t size;
};
extern const LateAsset kLateAssets[];
extern const std::size_t kLateAssetCount;

// Writes the late assets from index `first` on under the packed assets' folder (/assets), making
// their folders, until `budgetMs` have passed (one at least): the next index, or -1 when all are
// written. A file that cannot be written says so in one line; the game that needs it then finds it
// missing, as it would any missing asset.
int UnpackLateAssets(int first, double budgetMs);
