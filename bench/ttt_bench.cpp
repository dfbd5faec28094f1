// The tic-tac-toe opponent's move: the written search against the memoised one, from the empty
// board and from a few mid-game boards. "Warm" keeps the process-wide memo, as the game does;
// "Cold" starts every move from an empty memo, the cost of the first move after start-up.

#include <benchmark/benchmark.h>

#include <memory>

#include "tic_tac_toe/search.h"
#include "tic_tac_toe/testing/grid_text.h"
#include "tic_tac_toe/testing/reference_search.h"

namespace {

using tic_tac_toe::Grid;
using tic_tac_toe::testing::GridFromText;

// Board 0 is empty; the others are mid-game, computer to move.
const Grid& BenchBoard(int64_t index) {
    static const Grid boards[] = {
        Grid{},
        GridFromText("O.. / ... / ..."),
        GridFromText("OX. / .O. / ..."),
        GridFromText("... / ..X / OOX"),
    };
    return boards[index];
}

void Positions(benchmark::internal::Benchmark* bench) {
    for (const int depth : {2, 5, 10}) bench->Args({0, depth});
    for (const int board : {1, 2, 3}) bench->Args({board, 10});
    bench->ArgNames({"board", "depth"});
}

void BM_ReferenceFindBestMove(benchmark::State& state) {
    Grid board = BenchBoard(state.range(0));
    const auto depth = static_cast<int32_t>(state.range(1));
    tic_tac_toe::reference::Counter counter;
    for (auto _ : state) benchmark::DoNotOptimize(tic_tac_toe::reference::FindBestMove(board, depth, &counter));
    state.counters["MiniMax_calls"] =
        benchmark::Counter(static_cast<double>(counter.miniMaxCalls) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_ReferenceFindBestMove)->Apply(Positions)->Unit(benchmark::kMicrosecond);

void BM_FindBestMoveWarm(benchmark::State& state) {
    const Grid& board = BenchBoard(state.range(0));
    const auto depth = static_cast<int32_t>(state.range(1));
    for (auto _ : state) benchmark::DoNotOptimize(tic_tac_toe::FindBestMove(board, depth));
}
BENCHMARK(BM_FindBestMoveWarm)->Apply(Positions)->Unit(benchmark::kMicrosecond);

void BM_FindBestMoveCold(benchmark::State& state) {
    const Grid& board = BenchBoard(state.range(0));
    const auto depth = static_cast<int32_t>(state.range(1));
    auto memo = std::make_unique<tic_tac_toe::MiniMaxMemo>();
    for (auto _ : state) {
        state.PauseTiming();
        memo->Clear();
        state.ResumeTiming();
        benchmark::DoNotOptimize(memo->FindBestMove(board, depth));
    }
}
BENCHMARK(BM_FindBestMoveCold)->Apply(Positions)->Unit(benchmark::kMicrosecond);

}  // namespace
