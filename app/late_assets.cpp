#include "app/late_assets.h"

#include <emscripten.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <string>

#include "platform/core/log.h"

namespace {

// Makes each folder on the way to the file at `path`. The files come folder by folder, so the last
// folder made is remembered: asking the file system again for each file costs a failed call per level.
bool MakeFoldersOf(const std::string& path) {
    static std::string made;
    const std::string folder = path.substr(0, path.rfind('/'));
    if (folder == made) return true;
    for (std::size_t slash = path.find('/', 1); slash != std::string::npos; slash = path.find('/', slash + 1)) {
        if (mkdir(path.substr(0, slash).c_str(), 0755) != 0 && errno != EEXIST) return false;
    }
    made = folder;
    return true;
}

}  // namespace

int UnpackLateAssets(int first, double budgetMs) {
    const double start = emscripten_get_now();
    for (std::size_t i = static_cast<std::size_t>(first); i < kLateAssetCount; ++i) {
        if (i > static_cast<std::size_t>(first) && emscripten_get_now() - start >= budgetMs) return static_cast<int>(i);
        const LateAsset& asset = kLateAssets[i];
        const std::string path = std::string("/assets/") + asset.path;
        std::FILE* file = MakeFoldersOf(path) ? std::fopen(path.c_str(), "wb") : nullptr;
        bool written = file && std::fwrite(asset.bytes, 1, asset.size, file) == asset.size;
        if (file && std::fclose(file) != 0) written = false;
        if (!written) platform::Log::Write("The asset " + path + " could not be written; the game that needs it will miss it");
    }
    return -1;
}
