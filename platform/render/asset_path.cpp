/*
 * Resolves a relative asset path by trying candidate root folders in order and returning the first
 * hit that is a regular file. The root list is rebuilt on every call, so environment changes count
 * at once.
 */
#include "platform/render/asset_path.h"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

namespace platform {

namespace {

std::vector<std::filesystem::path> AssetRoots() {
    std::vector<std::filesystem::path> roots;
    if (const char* assets = std::getenv("PASTIME_ASSETS"); assets && *assets) roots.emplace_back(assets);
    if (const char* source = std::getenv("PASTIME_SOURCE_DIR"); source && *source) {
        roots.emplace_back(std::filesystem::path(source) / "assets");
    }
    // SDL allocates this string, so it is copied into dir and then freed; null just adds no roots.
    if (char* base = SDL_GetBasePath()) {
        std::filesystem::path dir(base);
        SDL_free(base);
        for (const char* up : {"assets", "../assets", "../../assets", "../../../assets"}) roots.push_back(dir / up);
    }
    return roots;
}

}  // namespace

std::string FindAsset(std::string_view relativePath) {
    for (const auto& root : AssetRoots()) {
        std::filesystem::path candidate = root / std::filesystem::path(relativePath);
        // With an error code, a missing or unreadable root counts as a miss instead of throwing.
        std::error_code error;
        if (std::filesystem::is_regular_file(candidate, error)) return candidate.lexically_normal().string();
    }
    return {};
}

}  // namespace platform
