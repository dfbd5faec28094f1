#include "paint_maze/generator.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "paint_maze/play_time.h"

namespace PM {

uint64_t MazeRandom::Next() {
    // splitmix64: tiny, fast and the same everywhere.
    uint64_t z = (state_ += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
}

int MazeRandom::Below(int n) { return n <= 0 ? 0 : static_cast<int>(Next() % static_cast<uint64_t>(n)); }

double MazeRandom::Unit() { return static_cast<double>(Next() >> 11) * 0x1.0p-53; }

namespace {

char& TileAt(Level& level, Cell c) { return level.rows[static_cast<size_t>(level.depth - 1 - c.z)][static_cast<size_t>(c.x)]; }

bool Inside(const Level& level, Cell c) { return c.x >= 1 && c.z >= 1 && c.x <= level.width - 2 && c.z <= level.depth - 2; }

}  // namespace

Level GrowLevel(const GrowOptions& options, uint64_t seed) {
    MazeRandom random(seed);
    Level level;
    level.width = std::clamp(options.width, 3, kMaxLevelWidth);
    level.depth = std::clamp(options.depth, 3, kMaxLevelDepth);
    level.rows.assign(static_cast<size_t>(level.depth), std::string(static_cast<size_t>(level.width), kWallChar));
    level.start = {1 + random.Below(level.width - 2), 1 + random.Below(level.depth - 2)};
    TileAt(level, level.start) = kStartChar;

    const int interior = (level.width - 2) * (level.depth - 2);
    const int wanted = std::min(options.floorTiles, interior);
    int floor = 1;
    Cell at = level.start;
    // Stop once corridors keep failing: the room is as full as this walk can make it.
    for (int failures = 0; floor < wanted && failures < 4 * interior; ++failures) {
        if (random.Unit() >= options.keepGoing) {
            const std::vector<Cell> places = StoppingPlaces(level);
            at = places[static_cast<size_t>(random.Below(static_cast<int>(places.size())))];
        }
        const Cell d = kRollDirections[random.Below(4)];
        const Cell end = RollEnd(level, at, d);
        // Walls beyond the roll's end that may become floor: the corridor must still end at a
        // wall, so it stops one short of any floor it runs into.
        int room = 0;
        Cell c = end + d;
        while (Inside(level, c) && level.At(c) == kWallChar) {
            ++room;
            c = c + d;
        }
        if (Inside(level, c)) --room;
        if (room < 1) {
            at = end;
            continue;
        }
        const int length = 1 + random.Below(std::min(room, std::max(options.longestCorridor, 1)));
        std::vector<Cell> carved;
        for (int i = 1; i <= length; ++i) carved.push_back(Cell{end.x + d.x * i, end.z + d.z * i});
        for (const Cell t : carved) TileAt(level, t) = kFloorChar;
        if (!EveryFloorOnARoll(level)) {
            for (const Cell t : carved) TileAt(level, t) = kWallChar;
            continue;
        }
        floor += length;
        at = carved.back();
        failures = -1;
    }
    return level;
}

GrowOptions LevelShape(int index) {
    struct Step {
        int firstIndex, width, depth, tilesFrom, tilesTo, corridor;
    };
    // Rooms grow in portrait proportions and the tile count climbs steadily across the sizes. The
    // largest, 11 x 17 with its walls, still shows tiles of about a tenth of a phone's width.
    static constexpr Step kSteps[] = {
        {0, 7, 7, 17, 20, 5},     {5, 7, 9, 21, 26, 5},     {10, 9, 9, 27, 34, 5},
        {18, 9, 11, 34, 44, 6},   {30, 9, 13, 44, 56, 7},   {45, 11, 13, 56, 66, 7},
        {60, 11, 15, 66, 78, 8},  {78, 11, 17, 78, 92, 9},  {100, 11, 17, 92, 92, 9},
    };
    const int i = std::clamp(index, 0, levelFileCount - 1);
    size_t s = 0;
    while (kSteps[s + 1].firstIndex <= i) ++s;
    const Step& step = kSteps[s];
    const int span = kSteps[s + 1].firstIndex - step.firstIndex;
    GrowOptions options;
    options.width = step.width;
    options.depth = step.depth;
    options.floorTiles = step.tilesFrom + (step.tilesTo - step.tilesFrom) * (i - step.firstIndex) / std::max(span, 1);
    options.longestCorridor = step.corridor;
    return options;
}

namespace {
// How many rolls the curve climbs after the first ten levels: the last level still fits three stars.
constexpr int kLastRise = 14;
}  // namespace

int TargetRolls(int index) {
    // A quick first level, one more roll about every other level through the first ten, then a
    // steady climb.
    static constexpr int kFirstTen[] = {4, 4, 5, 5, 6, 6, 7, 7, 8, 9};
    const int i = std::clamp(index, 0, levelFileCount - 1);
    if (i < 10) return kFirstTen[i];
    return 9 + ((i - 9) * kLastRise) / (levelFileCount - 10);
}

namespace {

// Whether the floor spans the whole room inside the walls, so the room's size is the maze's.
bool FillsRoom(const Level& level) {
    int minX = level.width, maxX = -1, minZ = level.depth, maxZ = -1;
    for (int z = 0; z < level.depth; ++z) {
        for (int x = 0; x < level.width; ++x) {
            if (!level.IsFloor({x, z})) continue;
            minX = std::min(minX, x);
            maxX = std::max(maxX, x);
            minZ = std::min(minZ, z);
            maxZ = std::max(maxZ, z);
        }
    }
    return minX == 1 && minZ == 1 && maxX == level.width - 2 && maxZ == level.depth - 2;
}

}  // namespace

std::vector<GeneratedLevel> GenerateLevels(uint64_t seed, int count) {
    constexpr int kCandidates = 40;
    constexpr int kMaxCandidates = 2000;
    constexpr int kMaxRise = 2;
    SolveLimits limits;
    // Levels whose shortest solution is proved quickly, so every check of the files stays fast.
    limits.maxExpandedStates = 40'000;
    std::vector<GeneratedLevel> levels;
    int previousRolls = 0;
    for (int index = 0; index < count; ++index) {
        const GrowOptions shape = LevelShape(index);
        // Never easier than the level before and never more than a couple of rolls harder.
        const int aim = std::clamp(TargetRolls(index), previousRolls, previousRolls + kMaxRise);
        std::optional<GeneratedLevel> chosen;
        int chosenScore = 0;
        for (int candidate = 0; candidate < kMaxCandidates; ++candidate) {
            if (candidate >= kCandidates && chosen && chosenScore < 1000) break;
            const uint64_t walkSeed = seed * 1'000'003 + static_cast<uint64_t>(index) * 10'007 + static_cast<uint64_t>(candidate);
            Level level = GrowLevel(shape, walkSeed);
            if (level.FloorCount() < shape.floorTiles || !FillsRoom(level) || !IsEnclosed(level)) continue;
            std::optional<Solution> solution = Solve(level, limits);
            if (!solution || !solution->shortest) continue;
            // Three stars stay within reach of a player who knows the way.
            if (PlaySeconds(level, solution->rolls) > threeStarPlayBudget) continue;
            const int rolls = static_cast<int>(solution->rolls.size());
            const bool inWindow = rolls >= previousRolls && rolls <= previousRolls + kMaxRise;
            // Nearest the aim first; among equals the one with more tiles, whose long sweeps paint more.
            const int score = (inWindow ? 0 : 1000) + std::abs(rolls - aim) * 100 - level.FloorCount();
            if (!chosen || score < chosenScore) {
                chosen = GeneratedLevel{std::move(level), std::move(*solution)};
                chosenScore = score;
            }
        }
        if (!chosen) break;  // the shape cannot be grown at all; the caller sees fewer levels
        const int rolls = static_cast<int>(chosen->solution.rolls.size());
        chosen->level.comment = "level " + std::to_string(index + 1) + ": " + std::to_string(chosen->level.FloorCount()) +
                                " tiles, best " + std::to_string(rolls) + " rolls";
        previousRolls = rolls;
        levels.push_back(std::move(*chosen));
    }
    return levels;
}

}  // namespace PM
