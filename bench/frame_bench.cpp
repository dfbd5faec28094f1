#include <benchmark/benchmark.h>

#include <SDL.h>

#include <string>

#include "app/scene_list.h"
#include "platform/render/renderer.h"
#include "platform/runtime/runtime.h"
#include "platform/ui/ui_builder.h"
#include "shell/shell_assets.h"

using namespace platform;

namespace {

RuntimeOptions HeadlessOptions() {
    SDL_setenv("SDL_VIDEODRIVER", "offscreen", 1);
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    RuntimeOptions options;
    options.headless = true;
    return options;
}

// A busy screen: 40 buttons with labels on a panel, drawn through the software renderer.
void BM_FrameOfFortyControls(benchmark::State& state) {
    Runtime runtime(HeadlessOptions());
    SceneObject* canvas = ui::CreateCanvas("Canvas")->gameObject();
    ui::CreatePanel("panel", canvas, ui::palette::panel, 0, 0, 1000, 1800);
    for (int i = 0; i < 40; ++i)
        ui::CreateButton("button" + std::to_string(i), canvas, "Button " + std::to_string(i), ui::palette::primary,
                         -250 + 500 * (i % 2), 850 - 90 * (i / 2), 460, 80, 40);
    runtime.Tick(1.0 / 60);
    runtime.Tick(1.0 / 60);
    for (auto _ : state) runtime.Tick(1.0 / 60);
}
BENCHMARK(BM_FrameOfFortyControls)->Unit(benchmark::kMillisecond);

// From nothing to the first drawn frame of the menu: window, audio, sounds, scene.
void BM_StartToFirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        Runtime runtime(HeadlessOptions());
        RegisterShellAssets();
        RegisterScenes(runtime.engine);
        runtime.engine.scenes.LoadScene(0);
        runtime.engine.scenes.ApplyPendingLoad();
        runtime.Tick(1.0 / 60);
    }
}
BENCHMARK(BM_StartToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
