/*
 * Turns a relative asset name into a full path by trying a list of root folders in order.
 * ProcessAssetSearch gathers the candidate folders once, AssetRoots turns them into an ordered
 * list, and FindAssetIn returns the first regular file found. FindAsset ties these together for
 * the running process, while FindAssetIn takes any AssetSearch.
 */
#include "platform/resources/asset_path.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <system_error>

// Fixed by the build: the installed assets relative to the installed binary, and the build folder
// with the source tree's assets for a binary that runs from there.
#ifndef PASTIME_INSTALLED_ASSETS
#define PASTIME_INSTALLED_ASSETS "../share/pastime"
#endif
#ifndef PASTIME_SOURCE_ASSETS
#define PASTIME_SOURCE_ASSETS ""
#endif
#ifndef PASTIME_BUILD_DIR
#define PASTIME_BUILD_DIR ""
#endif

namespace platform {

namespace {
// Compares whole path components, so /out/build2/app is not inside /out/build. A path that cannot
// be resolved counts as outside.
bool IsInside(const std::filesystem::path& path, const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::path p = std::filesystem::weakly_canonical(path, error);
    if (error) return false;
    std::filesystem::path f = std::filesystem::weakly_canonical(folder, error);
    if (error) return false;
    auto [folderEnd, pathAt] = std::mismatch(f.begin(), f.end(), p.begin(), p.end());
    // A folder written with a trailing slash ends in an empty component, which matches nothing in
    // the path. It is let through when it is the last one.
    return folderEnd == f.end() || (std::next(folderEnd) == f.end() && folderEnd->empty());
}
}  // namespace

std::vector<std::filesystem::path> AssetRoots(const AssetSearch& search) {
    std::vector<std::filesystem::path> roots;
    if (!search.overrideDir.empty()) roots.push_back(search.overrideDir);
    if (!search.executableDir.empty()) {
        if (!search.installedDir.empty()) roots.push_back(search.executableDir / search.installedDir);
        roots.push_back(search.executableDir / "assets");
    }
    if (!search.sourceAssets.empty() && !search.buildDir.empty() && IsInside(search.executableDir, search.buildDir))
        roots.push_back(search.sourceAssets);
    return roots;
}

std::string FindAssetIn(const AssetSearch& search, std::string_view relativePath) {
    if (relativePath.empty()) return {};
    for (const auto& root : AssetRoots(search)) {
        std::filesystem::path candidate = root / std::filesystem::path(relativePath);
        std::error_code error;
        // The error_code overload reports a missing or unreadable candidate as false instead of
        // throwing, so the search moves on to the next root.
        if (std::filesystem::is_regular_file(candidate, error)) {
            std::filesystem::path full = std::filesystem::absolute(candidate, error);
            // Normalising folds the installed layout: /usr/bin/../share/pastime/a becomes
            // /usr/share/pastime/a. If no absolute path can be made, the candidate itself is used.
            return (error ? candidate : full).lexically_normal().string();
        }
    }
    return {};
}

const AssetSearch& ProcessAssetSearch() {
    // Filled on the first call and kept, so later changes to the environment variable have no
    // effect.
    static const AssetSearch search = [] {
        AssetSearch s;
        if (const char* assets = std::getenv("PASTIME_ASSETS"); assets && *assets) s.overrideDir = assets;
        if (char* base = SDL_GetBasePath()) {
            // SDL allocates this string, so it is copied into the path before being freed with
            // SDL_free.
            s.executableDir = base;
            SDL_free(base);
        }
        s.installedDir = PASTIME_INSTALLED_ASSETS;
        s.buildDir = PASTIME_BUILD_DIR;
        s.sourceAssets = PASTIME_SOURCE_ASSETS;
        return s;
    }();
    return search;
}

std::string FindAsset(std::string_view relativePath) { return FindAssetIn(ProcessAssetSearch(), relativePath); }

}  // namespace platform
