#include <benchmark/benchmark.h>

#include <SDL.h>

#include <cstdlib>
#include <string>

#include "app/scene_list.h"
#include "falling_ball/game_manager.h"
#include "falling_ball/player_controller.h"
#include "falling_ball/ui_manager.h"
#include "paint_maze/level_file.h"
#include "paint_maze/stored_level.h"
#include "paint_maze/tap_to_play.h"
#include "platform/render/renderer.h"
#include "platform/render/world_builder.h"
#include "platform/runtime/runtime.h"
#include "platform/ui/controls.h"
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

// A busy screen: 40 buttons with labels on a panel. Argument 1 draws through SDL's software renderer;
// 0 runs the same frame (input, updates, layout) without drawing.
void BM_FrameOfFortyControls(benchmark::State& state) {
    RuntimeOptions options = HeadlessOptions();
    options.openWindow = state.range(0) != 0;
    Runtime runtime(options);
    SceneObject* canvas = ui::CreateCanvas(runtime.engine, "Canvas")->gameObject();
    ui::CreatePanel("panel", canvas, ui::palette::panel, 0, 0, 1000, 1800);
    for (int i = 0; i < 40; ++i)
        ui::CreateButton("button" + std::to_string(i), canvas, "Button " + std::to_string(i), ui::palette::primary,
                         -250 + 500 * (i % 2), 850 - 90 * (i / 2), 460, 80, 40);
    runtime.Tick(1.0 / 60);
    runtime.Tick(1.0 / 60);
    for (auto _ : state) runtime.Tick(1.0 / 60);
}
BENCHMARK(BM_FrameOfFortyControls)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Walking the interface to issue its draw calls, with a painter that only counts them.
struct CountingPainter : UiPainter {
    long calls = 0;
    void DrawImage(const Image&, const CanvasRect&, Color) override { ++calls; }
    void DrawText(const Text&, const CanvasRect&, Color) override { ++calls; }
    void PushClip(const CanvasRect&) override {}
    void PopClip() override {}
};

void BM_PaintWalkOfFortyControls(benchmark::State& state) {
    RuntimeOptions options = HeadlessOptions();
    options.openWindow = false;
    Runtime runtime(options);
    SceneObject* canvas = ui::CreateCanvas(runtime.engine, "Canvas")->gameObject();
    for (int i = 0; i < 40; ++i)
        ui::CreateButton("button" + std::to_string(i), canvas, "Button " + std::to_string(i), ui::palette::primary,
                         -250 + 500 * (i % 2), 850 - 90 * (i / 2), 460, 80, 40);
    CountingPainter painter;
    for (auto _ : state) PaintCanvases(runtime.engine, painter);
    benchmark::DoNotOptimize(painter.calls);
}
BENCHMARK(BM_PaintWalkOfFortyControls)->Unit(benchmark::kMicrosecond);

// The menu scene opens under its loading bar: the bar's frame, and the menu's own once the bar is gone.
enum MenuView { kLoadingBar, kMenu, kMenuSettings };

void StartMenu(Runtime& runtime, MenuView view) {
    RegisterShellAssets(runtime.engine.resources);
    RegisterScenes(runtime.engine);
    runtime.engine.scenes.LoadScene(0);
    runtime.engine.scenes.ApplyPendingLoad();
    for (int i = 0; i < 60; ++i) runtime.Tick(1.0 / 60);
    if (view == kLoadingBar) return;
    for (int i = 0; i < 60 * 20 && runtime.engine.Find("PanelLoadingBar"); ++i) runtime.Tick(1.0 / 60);
    if (view == kMenuSettings)
        if (SceneObject* open = runtime.engine.Find("btnSetting")) open->GetComponent<Button>()->onClick.Invoke();
    for (int i = 0; i < 60; ++i) runtime.Tick(1.0 / 60);
}

void BM_MenuFrame(benchmark::State& state) {
    Runtime runtime(HeadlessOptions());
    StartMenu(runtime, static_cast<MenuView>(state.range(0)));
    for (auto _ : state) runtime.Tick(1.0 / 60);
}
BENCHMARK(BM_MenuFrame)->ArgName("loadingBar0_menu1_settings2")->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

// A drawn frame of each game scene, a second after it opened (argument: the build index).
void BM_SceneFrame(benchmark::State& state) {
    Runtime runtime(HeadlessOptions());
    RegisterShellAssets(runtime.engine.resources);
    RegisterScenes(runtime.engine);
    runtime.engine.scenes.LoadScene(static_cast<int>(state.range(0)));
    runtime.engine.scenes.ApplyPendingLoad();
    for (int i = 0; i < 60; ++i) runtime.Tick(1.0 / 60);
    for (auto _ : state) runtime.Tick(1.0 / 60);
}
BENCHMARK(BM_SceneFrame)->DenseRange(1, 5)->Unit(benchmark::kMillisecond);

// The index of the paint maze's largest level (most cells).
int LargestMazeIndex() {
    int best = 0, bestArea = 0;
    for (int i = 0; i < PM::levelFileCount; ++i) {
        std::string error;
        if (auto level = PM::LoadLevelFile(PM::LevelFilePath(i), &error); level && level->width * level->depth > bestArea)
            best = i, bestArea = level->width * level->depth;
    }
    return best;
}

// A drawn frame of the paint maze with level 1 (argument 0) or the largest level (1), the camera
// settled and the ball rolling to and fro across it.
void BM_PaintMazeFrame(benchmark::State& state) {
    Runtime runtime(HeadlessOptions());
    RegisterShellAssets(runtime.engine.resources);
    RegisterScenes(runtime.engine);
    runtime.engine.settings.SetInt(PM::levelKey, state.range(0) == 0 ? 0 : LargestMazeIndex());
    runtime.engine.scenes.LoadScene("PaintMaze");
    runtime.engine.scenes.ApplyPendingLoad();
    for (int i = 0; i < 3; ++i) runtime.Tick(1.0 / 60);
    if (auto* tap = runtime.engine.FindObjectOfType<TapToPlay>()) tap->Play();
    for (int i = 0; i < 90; ++i) runtime.Tick(1.0 / 60);
    int frame = 0;
    const KeyCode keys[2] = {KeyCode::Right, KeyCode::Left};
    for (auto _ : state) {
        runtime.input.BeginFrame();
        if (frame % 30 == 0) runtime.input.KeyDown(keys[(frame / 30) % 2]);
        else runtime.input.KeyUp(keys[(frame / 30) % 2]);
        runtime.Tick(1.0 / 60);
        ++frame;
    }
}
BENCHMARK(BM_PaintMazeFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The falling ball mid-game: its bars scrolling, the ball steering, and a fresh death burst every 40
// frames, so one is always flying; lives never run out, so the game never ends.
void StartPlummet(Runtime& runtime) {
    RegisterShellAssets(runtime.engine.resources);
    RegisterScenes(runtime.engine);
    runtime.engine.scenes.LoadScene("Plummet");
    runtime.engine.scenes.ApplyPendingLoad();
    runtime.Tick(1.0 / 60);
    Plummet::GameManager::Instance.Get(runtime.engine)->StartPlay();
    Plummet::UIManager::Instance.Get(runtime.engine)->health = 1000000;
    runtime.input.SetAxisTarget(1);
    for (int i = 0; i < 120; ++i) runtime.Tick(1.0 / 60);
}

void PlummetFrame(Runtime& runtime, int& frame) {
    if (frame++ % 40 == 0)
        if (auto* ball = runtime.engine.FindObjectOfType<Plummet::PlayerController>())
            Plummet::UIManager::Instance.Get(runtime.engine)->DeathEffect(*ball->transform());
    runtime.input.SetAxisTarget((frame / 90) % 2 ? 1.0f : -1.0f);
    runtime.Tick(1.0 / 60);
}

// Argument 0: the frame without drawing (our own work), 1: drawn by SDL's software renderer, 2: drawn
// in a real window by the accelerated renderer where the display has one (run with DISPLAY set, for
// example under Xvfb).
void BM_PlummetMidGame(benchmark::State& state) {
    RuntimeOptions options = HeadlessOptions();
    options.openWindow = state.range(0) != 0;
    if (state.range(0) == 2) {
        if (!std::getenv("DISPLAY")) {
            state.SkipWithError("needs a display");
            return;
        }
        SDL_setenv("SDL_VIDEODRIVER", "x11", 1);
        options.headless = false;
    }
    Runtime runtime(options);
    StartPlummet(runtime);
    int frame = 0;
    for (auto _ : state) PlummetFrame(runtime, frame);
    int bars = 0;
    for (auto& object : runtime.engine.Objects()) bars += object->name == "Bar";
    state.counters["bars"] = bars;
}
BENCHMARK(BM_PlummetMidGame)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

// The falling ball's 3D world built alone, frame after frame as the camera follows the ball, at a
// phone's pixels (390 x 844 points at pixel ratio 3).
void BM_PlummetWorldBuild(benchmark::State& state) {
    RuntimeOptions options = HeadlessOptions();
    options.openWindow = false;
    Runtime runtime(options);
    StartPlummet(runtime);
    WorldBuilder& builder = runtime.engine.Extension<WorldBuilder>();
    int frame = 0;
    for (auto _ : state) {
        state.PauseTiming();
        PlummetFrame(runtime, frame);
        state.ResumeTiming();
        builder.Build(runtime.engine, 1170, 2532);
    }
    state.counters["pieces"] = static_cast<double>(builder.Pieces().size());
    state.counters["triangles"] = builder.TriangleCount();
}
BENCHMARK(BM_PlummetWorldBuild)->Unit(benchmark::kMicrosecond)->Iterations(600);

// From nothing to the first drawn frame of the menu: window, audio, sounds, scene.
void BM_StartToFirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        Runtime runtime(HeadlessOptions());
        RegisterShellAssets(runtime.engine.resources);
        RegisterScenes(runtime.engine);
        runtime.engine.scenes.LoadScene(0);
        runtime.engine.scenes.ApplyPendingLoad();
        runtime.Tick(1.0 / 60);
    }
}
BENCHMARK(BM_StartToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
