// Grows the paint maze's levels and writes them as level_001.txt, level_002.txt, ... into a folder
// (by default the source tree's assets/paint_maze/levels). The same seed always gives the same files.
//   maze_generator [--out DIR] [--seed N] [--count N]

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "paint_maze/generator.h"
#include "paint_maze/play_time.h"

namespace {

// Returns 2 so that main can hand the result straight back as its exit status, which keeps a bad
// command line apart from the 1 used when generating or writing fails.
int Usage(const char* message) {
    std::fprintf(stderr, "maze_generator: %s (usage: maze_generator [--out DIR] [--seed N] [--count N])\n", message);
    return 2;
}

// Accepts the text only if strtoull consumed at least one character and stopped at the terminator,
// so "12" passes while "" and "12x" fail. The target is overwritten even on failure, so callers
// must not go on with it.
bool ParseNumber(const char* text, unsigned long long* value) {
    char* end = nullptr;
    *value = std::strtoull(text, &end, 10);
    return end && end != text && *end == '\0';
}

}  // namespace

int main(int argc, char** argv) {
    std::filesystem::path out = std::filesystem::path(PASTIME_SOURCE_DIR) / "assets" / "paint_maze" / "levels";
    unsigned long long seed = PM::kLevelSeed;
    unsigned long long count = PM::levelFileCount;
    for (int i = 1; i < argc; ++i) {
        const std::string_view flag = argv[i];
        // Every flag takes a value, so this test comes before the flag is recognised: a lone
        // unknown flag is reported as missing its value.
        if (i + 1 >= argc) return Usage(("missing value after " + std::string(flag)).c_str());
        const char* value = argv[++i];
        if (flag == "--out") {
            out = value;
        } else if (flag == "--seed") {
            if (!ParseNumber(value, &seed)) return Usage("--seed takes a number");
        } else if (flag == "--count") {
            // The upper bound also keeps the later cast of count to int lossless.
            if (!ParseNumber(value, &count) || count < 1 || count > 999) return Usage("--count takes 1 to 999");
        } else {
            return Usage(("unknown flag " + std::string(flag)).c_str());
        }
    }
    // With an error_code the call reports failure here instead of throwing, and a folder that
    // already exists is no error.
    std::error_code error;
    std::filesystem::create_directories(out, error);
    if (error) {
        std::fprintf(stderr, "maze_generator: cannot make %s: %s\n", out.string().c_str(), error.message().c_str());
        return 1;
    }
    const auto began = std::chrono::steady_clock::now();
    const std::vector<PM::GeneratedLevel> levels = PM::GenerateLevels(seed, static_cast<int>(count));
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    for (size_t i = 0; i < levels.size(); ++i) {
        const PM::Level& level = levels[i].level;
        // Only the last part of the asset name is kept, so the file lands directly in the chosen
        // folder. The name is asked for by zero-based index, while the printed table counts from
        // 1.
        const std::filesystem::path file = out / std::filesystem::path(PM::LevelAssetName(static_cast<int>(i))).filename();
        // Binary mode stops newline translation, so a seed gives the same bytes on each platform.
        std::ofstream stream(file, std::ios::binary | std::ios::trunc);
        stream << PM::FormatLevel(level);
        if (!stream) {
            std::fprintf(stderr, "maze_generator: cannot write %s\n", file.string().c_str());
            return 1;
        }
        std::printf("%3zu  %2d x %2d  %3d tiles  %2zu rolls  %4.1f s\n", i + 1, level.width, level.depth,
                    level.FloorCount(), levels[i].solution.rolls.size(), PM::PlaySeconds(level, levels[i].solution.rolls));
    }
    std::printf("%zu levels in %.2f s into %s\n", levels.size(), seconds, out.string().c_str());
    // A list shorter than requested is still written out, but the exit status tells a calling
    // script.
    return levels.size() == count ? 0 : 1;
}
