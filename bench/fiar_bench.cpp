// The computer opponent's move: the game's search next to the step-by-step one it must match,
// at the difficulty depths and beyond, from the empty board and from three games in progress.

#include <benchmark/benchmark.h>

#include <array>
#include <string>
#include <string_view>

#include "four_in_a_row/opponent.h"
#include "four_in_a_row/testing/board_picture.h"
#include "four_in_a_row/testing/reference_search.h"

namespace {

using FIAR::Grid;
using FIAR::testing::GridFromPicture;

struct NamedBoard {
    std::string_view name;
    Grid board;
};

// Each board has the computer to move, no line and no immediate win for either side.
const std::array<NamedBoard, 4> kBoards{{
    {"empty", Grid{}},
    {"opening7", GridFromPicture({"", "", "", "...o...", "..xx...", ".oxxo.."})},
    {"middle13", GridFromPicture({"", "", "x......", "x......", "ox.xo.o", "xooxo.x"})},
    {"late21", GridFromPicture({"", ".....o.", "x.x.xo.", "o.x.ox.", "x.oxxo.", "ooxxxoo"})},
}};

constexpr std::array<int32_t, 5> kDepths = {2, 3, 5, 7, 10};

template <auto kSearch>
void SearchFrom(benchmark::State& state, const Grid& board, int32_t depth) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(kSearch(board, depth, -FIAR::kInfinity, FIAR::kInfinity, true));
    }
}

// The step-by-step search takes seconds at depth 10, so it runs once there.
const bool kRegistered = [] {
    for (const NamedBoard& named : kBoards) {
        for (int32_t depth : kDepths) {
            std::string suffix(1, '/');
            suffix.append(named.name).append("/depth:").append(std::to_string(depth));
            benchmark::RegisterBenchmark(std::string("Fast").append(suffix).c_str(),
                                         SearchFrom<FIAR::Minimax>, named.board, depth)
                ->Unit(benchmark::kMicrosecond);
            auto* literal = benchmark::RegisterBenchmark(std::string("Literal").append(suffix).c_str(),
                                                         SearchFrom<FIAR::reference::Minimax>,
                                                         named.board, depth)
                                ->Unit(benchmark::kMicrosecond);
            if (depth >= 10) literal->Iterations(1);
        }
    }
    return true;
}();

}  // namespace
