/*
 * Derives a maze from a calendar date alone. The day number seeds one generator, which picks a
 * shape and then seeds up to 64 candidate levels, until one is paintable, enclosed, solvable and
 * quick enough to play. Changing the seed, the shape range or the order of the draws therefore
 * changes which maze a date gets.
 */
#include "paint_maze/daily_maze.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <optional>

#include "paint_maze/generator.h"
#include "paint_maze/play_time.h"
#include "paint_maze/solver.h"

namespace PM {

namespace {
constexpr uint64_t kDailySeed = 0x5eed'da11'2027ull;
constexpr int kTries = 64;
// Shapes of the middle levels: a room worth a daily visit, never the largest.
constexpr int kFirstShape = 18, kShapes = 40;
}  // namespace

int DayNumber(const Day& day) {
    using namespace std::chrono;
    const year_month_day date{year{day.year}, month{day.month}, std::chrono::day{day.day}};
    return static_cast<int>(sys_days{date}.time_since_epoch().count());
}

Day Today() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // If the conversion fails, the default Day stands in, 2000-01-01.
    if (!localtime_r(&now, &local)) return {};
    // The C library counts years from 1900 and months from 0.
    return {local.tm_year + 1900, static_cast<unsigned>(local.tm_mon + 1), static_cast<unsigned>(local.tm_mday)};
}

std::string DayText(const Day& day) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", day.year, day.month, day.day);
    return text;
}

Level DailyMaze(const Day& day) {
    // The offset of 2^40 keeps days before 1970 positive: day -1 becomes 2^40 - 1.
    const auto number = static_cast<uint64_t>(static_cast<int64_t>(DayNumber(day)) + (int64_t{1} << 40));
    MazeRandom pick(kDailySeed ^ number);
    const GrowOptions shape = LevelShape(kFirstShape + pick.Below(kShapes));
    std::optional<Level> firstPaintable;
    for (int attempt = 0; attempt < kTries; ++attempt) {
        Level level = GrowLevel(shape, pick.Next());
        if (!IsPaintable(level) || !IsEnclosed(level)) continue;
        const std::optional<Solution> solution = Solve(level);
        if (!solution) continue;
        // Kept in case no candidate meets the time budget; later ones do not replace it.
        if (!firstPaintable) firstPaintable = level;
        if (PlaySeconds(level, solution->rolls) > threeStarPlayBudget) continue;
        level.comment = "Maze of the day " + DayText(day);
        return level;
    }
    // Rarely every walk plays long: the day still gets a paintable maze.
    Level level = firstPaintable ? *firstPaintable : GrowLevel(LevelShape(0), number);
    level.comment = "Maze of the day " + DayText(day);
    return level;
}

}  // namespace PM
