// The 3D pass on a paint-maze-sized level: 15 x 21 cells, 315 floor tiles, about 120 wall boxes, one
// ball with its contact shadow and 200 live particles, seen from above at about 60 degrees; the same
// level grown to 10 and 100 times its pieces; and tearing down a tree of many renderers.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <new>

#include "platform/core/engine.h"
#include "platform/effects/particle_system.h"
#include "platform/render/camera.h"
#include "platform/render/contact_shadow.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/renderer.h"
#include "platform/render/world_builder.h"
#include "platform/render/world_pass.h"

namespace {
// Starts from a compile-time constant, so allocations made while other globals are being
// constructed are counted too. BM_WorldBuild takes the difference of two readings.
std::atomic<long> allocations{0};
}  // namespace

// Every allocation of the process is counted; GCC cannot see that these replacements pair malloc with free.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
// Relaxed order is enough here: the counter is a running total and no other data is published
// through it.
void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may return null, which would be mistaken for running out of memory, so an empty
    // request asks for one byte.
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
// free needs no size, so both forms do the same; each must pair with the malloc above.
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

using namespace platform;

namespace {

// The builder, the software surface and the window share this size, so the three benchmarks cover
// the same number of pixels.
constexpr int kWidth = 1080, kHeight = 1920;

struct Maze {
    Engine engine;
    SceneObject* ball = nullptr;
    ParticleSystem* dust = nullptr;
    int walls = 0, tiles = 0;

    // grow: how many times the shipped level's cells (and particles), seen from as much further away.
    explicit Maze(int grow = 1) {
        const float s = std::sqrt(static_cast<float>(grow));
        const int columns = static_cast<int>(std::lround(15 * s)), rows = static_cast<int>(std::lround(21 * s));
        SceneObject* cam = engine.CreateObject("Camera");
        cam->transform()->localPosition = {7 * s, 27 * s, -9 * s};
        cam->transform()->localRotation = Quat::Euler(60, 0, 0);
        cam->AddComponent<Camera>()->fieldOfView = 50;
        auto box = [&](Vec3 at, Vec3 size, Color color) {
            SceneObject* o = engine.CreateObject("Box");
            o->transform()->localPosition = at;
            o->transform()->localScale = size;
            auto* r = o->AddComponent<MeshRenderer>();
            r->mesh = Mesh::Box();
            r->material().color = color;
        };
        // Floor on every cell; walls round the edge and on a lattice inside (about 120 in all).
        for (int z = 0; z < rows; ++z) {
            for (int x = 0; x < columns; ++x) {
                box({static_cast<float>(x), -0.1f, static_cast<float>(z)}, {0.96f, 0.2f, 0.96f}, Color::FromHex(0xECEEF9));
                ++tiles;
                bool edge = x == 0 || z == 0 || x == columns - 1 || z == rows - 1;
                bool inner = x % 3 == 2 && z % 3 != 0;
                if (edge || inner) {
                    box({static_cast<float>(x), 0.5f, static_cast<float>(z)}, {1, 1, 1}, Color::FromHex(0x4FC3F7));
                    ++walls;
                }
            }
        }
        ball = engine.CreateObject("Ball");
        ball->transform()->localPosition = {3, 0.5f, 5};
        auto* r = ball->AddComponent<MeshRenderer>();
        r->mesh = Mesh::Sphere(2);
        r->material().color = Color::FromHex(0xFF5C8A);
        ball->AddComponent<ContactShadow>();
        SceneObject* fx = engine.CreateObject("Dust");
        fx->SetActive(false);
        dust = fx->AddComponent<ParticleSystem>();
        dust->playOnAwake = false;
        dust->rateOverTime = 0;
        dust->startLifetime = {1e6f, 1e6f};
        dust->startSpeed = {0.0f, 0.3f};
        dust->shapeRadius = 3 * s;
        fx->transform()->localPosition = {7 * s, 1, 10 * s};
        fx->SetActive(true);
        dust->Emit(200 * grow);
    }
    // The ball moves every frame, so the order really is worked out again.
    void Move(int frame) { ball->transform()->localPosition = {3 + static_cast<float>(frame % 200) * 0.04f, 0.5f, 5}; }
};

void BM_WorldBuild(benchmark::State& state) {
    Maze maze(static_cast<int>(state.range(0)));
    WorldBuilder& builder = maze.engine.Extension<WorldBuilder>();
    int frame = 0;
    for (int i = 0; i < 10; ++i) builder.Build(maze.engine, kWidth, kHeight);
    long before = allocations.load();
    for (auto _ : state) {
        maze.Move(++frame);
        builder.Build(maze.engine, kWidth, kHeight);
        benchmark::DoNotOptimize(builder.Vertices().data());
    }
    state.counters["allocs_per_frame"] = static_cast<double>(allocations.load() - before) / static_cast<double>(state.iterations());
    state.counters["triangles"] = builder.TriangleCount();
    state.counters["pieces"] = static_cast<double>(builder.Pieces().size());
    state.counters["walls"] = maze.walls;
    state.counters["tiles"] = maze.tiles;
    state.counters["particles"] = maze.dust->particleCount();
}
BENCHMARK(BM_WorldBuild)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);

// Destroying one tree of this many objects, each with a renderer: the whole cost of leaving a scene
// that large.
void BM_TeardownTree(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto engine = std::make_unique<Engine>();
        SceneObject* root = engine->CreateObject("Level");
        SceneObject* row = nullptr;
        for (int i = 0; i < count; ++i) {
            if (i % 100 == 0) {
                row = engine->CreateObject("Row");
                row->SetParent(root);
            }
            SceneObject* o = engine->CreateObject("Tile");
            o->SetParent(row);
            o->AddComponent<MeshRenderer>()->mesh = Mesh::Box();
        }
        state.ResumeTiming();
        engine->DestroyImmediate(root);
        state.PauseTiming();
        engine.reset();
        state.ResumeTiming();
    }
    state.SetComplexityN(count);
}
BENCHMARK(BM_TeardownTree)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity();

// The whole drawn frame: background, the 3D pass, presented.
void DrawFrames(benchmark::State& state, SDL_Renderer* sdl) {
    // The maze and the renderer end with this function, before the caller destroys the SDL
    // renderer lent to it.
    Maze maze;
    Renderer renderer(sdl);
    int frame = 0;
    for (int i = 0; i < 5; ++i) {
        renderer.BeginFrame();
        DrawWorld(maze.engine, renderer);
        renderer.EndFrame();
    }
    for (auto _ : state) {
        maze.Move(++frame);
        renderer.BeginFrame();
        DrawWorld(maze.engine, renderer);
        renderer.EndFrame();
    }
    SDL_RendererInfo info;
    SDL_GetRendererInfo(sdl, &info);
    // Shows in the results which SDL driver did the drawing.
    state.SetLabel(info.name);
}

void BM_WorldFrameSoftware(benchmark::State& state) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    // Draws into the surface in memory, so this benchmark needs no window. The renderer has to be
    // destroyed before its surface.
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
    DrawFrames(state, sdl);
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
}
BENCHMARK(BM_WorldFrameSoftware)->Unit(benchmark::kMillisecond);

// Needs a display with GL (here Xvfb and Mesa's software rasteriser).
void BM_WorldFrameAccelerated(benchmark::State& state) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        state.SkipWithError("no video");
        return;
    }
    SDL_Window* window = SDL_CreateWindow("bench", 0, 0, kWidth, kHeight, SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL);
    // A failed window also leaves sdl null, so the one check below covers both failures. The -1
    // lets SDL take the first driver that meets the flags.
    SDL_Renderer* sdl = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    if (!sdl) {
        state.SkipWithError("no accelerated renderer");
    } else {
        DrawFrames(state, sdl);
        SDL_DestroyRenderer(sdl);
    }
    // Reached on the failure path too, where the window may exist without a renderer.
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}
BENCHMARK(BM_WorldFrameAccelerated)->Unit(benchmark::kMillisecond);

}  // namespace
