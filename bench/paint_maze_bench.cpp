// The paint maze's levels: growing all of them from the seed (what tools/maze_generator does), and
// solving the shipped files, all together and one at a time.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "paint_maze/generator.h"
#include "paint_maze/level_file.h"
#include "paint_maze/solver.h"

namespace {

// The files are read on the first call only, and later calls return the same vector. Callers fetch
// it before their timing loop, so loading is not in the measured time, and a run filtered to
// BM_GenerateLevels reads no files.
const std::vector<PM::Level>& ShippedLevels() {
    static const std::vector<PM::Level> levels = [] {
        std::vector<PM::Level> loaded;
        for (int i = 0; i < PM::levelFileCount; ++i) {
            std::string error;
            std::optional<PM::Level> level = PM::LoadLevelFile(PM::LevelFilePath(i), &error);
            if (!level) {
                // Paths count from 0 but the message counts from 1, as BM_SolveLevel's argument
                // does: i = 91 is reported as level 92.
                std::fprintf(stderr, "paint_maze_bench: level %d: %s\n", i + 1, error.c_str());
                std::exit(1);
            }
            loaded.push_back(std::move(*level));
        }
        return loaded;
    }();
    return levels;
}

void BM_GenerateLevels(benchmark::State& state) {
    for (auto _ : state) {
        const auto levels = PM::GenerateLevels(PM::kLevelSeed, PM::levelFileCount);
        benchmark::DoNotOptimize(levels.data());
        state.counters["levels"] = static_cast<double>(levels.size());
    }
}
BENCHMARK(BM_GenerateLevels)->Unit(benchmark::kSecond)->Iterations(1);

void BM_SolveShippedLevels(benchmark::State& state) {
    const auto& levels = ShippedLevels();
    for (auto _ : state) {
        // Starts again at zero in each iteration, so the counter is the total for one pass over
        // the levels, however many passes are timed.
        int rolls = 0;
        for (const PM::Level& level : levels) rolls += static_cast<int>(PM::Solve(level)->rolls.size());
        state.counters["rolls"] = rolls;
    }
}
BENCHMARK(BM_SolveShippedLevels)->Unit(benchmark::kMillisecond);

void BM_SolveLevel(benchmark::State& state) {
    // The argument counts from 1: level 92 reads index 91. The largest one registered, 100, needs
    // at least 100 loaded levels.
    const PM::Level& level = ShippedLevels()[static_cast<size_t>(state.range(0) - 1)];
    for (auto _ : state) benchmark::DoNotOptimize(PM::Solve(level));
    state.counters["tiles"] = level.FloorCount();
}
BENCHMARK(BM_SolveLevel)->ArgName("level")->Arg(1)->Arg(10)->Arg(50)->Arg(92)->Arg(100)->Unit(benchmark::kMicrosecond);

// Checks that any app start could afford: is every tile on a roll, is every ray closed.
void BM_CheckShippedLevels(benchmark::State& state) {
    const auto& levels = ShippedLevels();
    for (auto _ : state) {
        bool ok = true;
        // The && stops calling the checks after the first level that fails, so the time covers the
        // full set only while every level passes.
        for (const PM::Level& level : levels) ok = ok && PM::EveryFloorOnARoll(level) && PM::IsEnclosed(level);
        benchmark::DoNotOptimize(ok);
    }
}
BENCHMARK(BM_CheckShippedLevels)->Unit(benchmark::kMillisecond);

}  // namespace
