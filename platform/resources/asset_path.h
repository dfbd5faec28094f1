#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Where the assets folder may be, in the order it is looked for.
struct AssetSearch {
    std::filesystem::path overrideDir;     // $PASTIME_ASSETS: wins over everything
    std::filesystem::path executableDir;   // the folder of the running binary
    std::filesystem::path installedDir;    // the installed assets, relative to executableDir
    std::filesystem::path buildDir;        // the build folder the binary was made in
    std::filesystem::path sourceAssets;    // the source tree's assets, for a binary inside buildDir
};

// The folders to look in: the override, the installed layout beside the binary
// (bin/../share/pastime), an "assets" folder beside the binary (the browser's packed files),
// then, for a binary still inside its build folder, the source tree it was built from (an installed
// copy never reads the build machine's sources). The working directory never matters.
std::vector<std::filesystem::path> AssetRoots(const AssetSearch& search);

// The full path of a file under the first root that holds it, or empty.
std::string FindAssetIn(const AssetSearch& search, std::string_view relativePath);

// This process's search: $PASTIME_ASSETS, SDL's base path and the folders fixed at build time.
const AssetSearch& ProcessAssetSearch();

// The full path of a file under the assets folder, or empty when it is nowhere to be found.
std::string FindAsset(std::string_view relativePath);

}  // namespace platform
