// A physics step of a paint-maze sized level: 15 x 21 floor tiles, walls round it and through it, one
// ball rolled from wall to wall the way the game drives it (velocity forced every step, a sphere query
// under it every step, a ray at every turn). Counts heap allocations per step, ours and Bullet's.
#include <benchmark/benchmark.h>

#include <LinearMath/btAlignedAllocator.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

#include "platform/core/engine.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"

namespace {
std::atomic<long> allocations{0};

void* CountedBulletAlloc(size_t size) {
    ++allocations;
    return std::malloc(size);
}
void BulletFree(void* p) { std::free(p); }
}  // namespace

// Every allocation of the process is counted; GCC cannot see that these replacements pair malloc with free.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
void* operator new(size_t size) {
    ++allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, size_t) noexcept { std::free(p); }

namespace {

using namespace platform;

constexpr int width = 15, depth = 21;

struct Maze {
    Engine engine;
    PhysicsWorld& world = engine.Extension<PhysicsWorld>();
    SceneObject* ball = nullptr;
    Rigidbody* body = nullptr;
    int walls = 0;
    Vec3 direction{1, 0, 0};
    Vec3 target{};
    int turn = 0;
    std::vector<Collider*> under;

    Maze() {
        SceneObject* root = engine.CreateObject("Maze");
        for (int x = 0; x < width; ++x)
            for (int z = 0; z < depth; ++z) Add(root, {float(x), -0.5f, float(z)}, false);
        for (int x = -1; x <= width; ++x) {
            Add(root, {float(x), 0.5f, -1}, true);
            Add(root, {float(x), 0.5f, float(depth)}, true);
        }
        for (int z = 0; z < depth; ++z) {
            Add(root, {-1, 0.5f, float(z)}, true);
            Add(root, {float(width), 0.5f, float(z)}, true);
        }
        // Inner walls standing on tiles, every fourth row with gaps.
        for (int z = 3; z < depth - 1; z += 4)
            for (int x = 0; x < width; ++x)
                if (x % 5 != 2 && walls < 120) Add(root, {float(x), 0.5f, float(z)}, true);
        ball = engine.CreateObject("Ball");
        ball->transform()->localPosition = {2, 0.5f, 1};
        ball->AddComponent<SphereCollider>();
        body = ball->AddComponent<Rigidbody>();
        under.reserve(16);
        for (int i = 0; i < 20; ++i) world.Step(0.02f);  // settle
        Launch();
    }

    void Add(SceneObject* root, Vec3 position, bool wall) {
        SceneObject* o = engine.CreateObject(wall ? "Wall" : "Tile", root);
        o->transform()->localPosition = position;
        o->AddComponent<BoxCollider>();
        walls += wall;
    }

    void Launch() {
        static const Vec3 directions[] = {{1, 0, 0}, {0, 0, 1}, {-1, 0, 0}, {0, 0, -1}};
        direction = directions[turn++ % 4];
        RaycastHit hit;
        if (Physics::Raycast(engine, ball->transform()->GetPosition(), direction, hit, 100)) target = hit.point;
    }

    // What the ball does in its FixedUpdate, then the world's step.
    void StepWithBall() {
        Vec3 centre = ball->transform()->GetPosition();
        body->SetVelocity(direction * 15);
        Physics::OverlapSphereNonAlloc(engine, centre - Vec3{0, 0.5f, 0}, 0.05f, under);
        if ((centre - target).Length() < 1) Launch();
        world.Step(0.02f);
    }
};

void BM_PhysicsStep(benchmark::State& state) {
    btAlignedAllocSetCustom(CountedBulletAlloc, BulletFree);
    Maze maze;
    for (int i = 0; i < 200; ++i) maze.StepWithBall();  // every pair and manifold made once
    long before = allocations.load();
    for (auto _ : state) {
        maze.body->SetVelocity(maze.direction * 15);
        maze.world.Step(0.02f);
    }
    state.counters["allocs/step"] = double(allocations.load() - before) / double(state.iterations());
    state.counters["colliders"] = double(width * depth + maze.walls + 1);
}
BENCHMARK(BM_PhysicsStep)->Unit(benchmark::kMicrosecond);

void BM_PhysicsStepWithBallQueries(benchmark::State& state) {
    btAlignedAllocSetCustom(CountedBulletAlloc, BulletFree);
    Maze maze;
    for (int i = 0; i < 200; ++i) maze.StepWithBall();
    long before = allocations.load();
    for (auto _ : state) maze.StepWithBall();
    state.counters["allocs/step"] = double(allocations.load() - before) / double(state.iterations());
    state.counters["walls"] = double(maze.walls);
}
BENCHMARK(BM_PhysicsStepWithBallQueries)->Unit(benchmark::kMicrosecond);

}  // namespace
