// Making a shape's picture on the processor, at the sizes a phone at pixel ratio 3 asks for: the
// level-end stars of the paint maze are among the largest, the menu's game icons among the costliest.
#include <benchmark/benchmark.h>

#include "platform/render/sprite.h"
#include "platform/render/sprite_raster.h"

using namespace platform;

namespace {

void BM_RasteriseShape(benchmark::State& state) {
    const auto shape = static_cast<SpriteShape>(state.range(0));
    const int side = static_cast<int>(state.range(1));
    for (auto _ : state) benchmark::DoNotOptimize(RasteriseShape(shape, side, side, 0));
}
BENCHMARK(BM_RasteriseShape)
    ->Args({static_cast<int>(SpriteShape::Star), 300})
    ->Args({static_cast<int>(SpriteShape::Star), 600})
    ->Args({static_cast<int>(SpriteShape::Circle), 600})
    ->Args({static_cast<int>(SpriteShape::IconFourInARow), 400})
    ->Args({static_cast<int>(SpriteShape::IconCodeLock), 400})
    ->Args({static_cast<int>(SpriteShape::IconFallingBall), 400})
    ->Unit(benchmark::kMillisecond);

}  // namespace
