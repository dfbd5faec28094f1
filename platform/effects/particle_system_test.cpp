#include "platform/effects/particle_system.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/random.h"
#include "platform/effects/screen_particles.h"
#include "platform/render/camera.h"
#include "platform/render/world_builder.h"
#include "platform/ui/canvas.h"

namespace platform {
namespace {

constexpr double kFrame = 1.0 / 60.0;

ParticleSystem* AddSystem(Engine& engine, const std::function<void(ParticleSystem&)>& setUp) {
    SceneObject* o = engine.CreateObject("fx");
    o->SetActive(false);  // fields first, then Awake sees them
    auto* ps = o->AddComponent<ParticleSystem>();
    setUp(*ps);
    o->SetActive(true);
    return ps;
}

// Counts after whole frames: a burst is all there at once and dies together; a rate adds its share
// of particles every second and settles where births and deaths balance.
TEST(ParticleSystemTest, CountsOverTimeForABurstAndARate) {
    struct Case {
        const char* name;
        int burst;
        float rate;
        bool looping;
        float lifetime;
        // Expected counts after these many seconds.
        std::vector<std::pair<double, int>> counts;
    };
    const Case cases[] = {
        {"burst", 30, 0, false, 0.5f, {{0.1, 30}, {0.45, 30}, {0.55, 0}, {2.0, 0}}},
        {"rate", 0, 20, true, 1.0f, {{0.5, 10}, {1.0, 20}, {3.0, 20}}},
        {"burst every cycle", 10, 0, true, 0.5f, {{0.2, 10}, {0.7, 0}, {1.2, 10}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine engine;
        ParticleSystem* ps = AddSystem(engine, [&](ParticleSystem& p) {
            p.burstCount = c.burst;
            p.rateOverTime = c.rate;
            p.looping = c.looping;
            p.duration = 1;
            p.startLifetime = {c.lifetime, c.lifetime};
        });
        double t = 0;
        for (auto [at, expected] : c.counts) {
            while (t + 1e-9 < at) {
                engine.Tick(kFrame);
                t += kFrame;
            }
            EXPECT_NEAR(ps->particleCount(), expected, 1) << "after " << at << " s";
        }
    }
}

TEST(ParticleSystemTest, PlayStopAndTheEndOfAOneShot) {
    Engine engine;
    ParticleSystem* ps = AddSystem(engine, [](ParticleSystem& p) {
        p.playOnAwake = false;
        p.burstCount = 5;
        p.rateOverTime = 0;
        p.looping = false;
        p.duration = 0.2f;
        p.startLifetime = {0.3f, 0.3f};
    });
    engine.Tick(kFrame);
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_EQ(ps->particleCount(), 0);
    ps->Play();
    engine.Tick(kFrame);
    EXPECT_TRUE(ps->isPlaying());
    EXPECT_EQ(ps->particleCount(), 5);
    ps->Play();  // already playing: goes on, no second burst
    engine.Tick(kFrame);
    EXPECT_EQ(ps->particleCount(), 5);
    for (int i = 0; i < 30; ++i) engine.Tick(kFrame);
    EXPECT_FALSE(ps->isPlaying());  // the cycle ended and its particles died
    EXPECT_EQ(ps->particleCount(), 0);

    ps->looping = true;
    ps->rateOverTime = 100;
    ps->Play();
    engine.Tick(kFrame);
    ps->Stop();
    EXPECT_FALSE(ps->isPlaying());
    int left = ps->particleCount();
    engine.Tick(kFrame);
    EXPECT_LE(ps->particleCount(), left);  // no new ones; the live ones play out
    EXPECT_GT(ps->particleCount(), 0);
}

TEST(ParticleSystemTest, MotionFollowsGravityAndTheSpace) {
    Engine engine;
    ParticleSystem* ps = AddSystem(engine, [](ParticleSystem& p) {
        p.burstCount = 1;
        p.rateOverTime = 0;
        p.startSpeed = {0, 0};
        p.gravity = {0, -10, 0};
        p.startLifetime = {5, 5};
        p.simulationSpace = SimulationSpace::World;
    });
    ps->transform()->localPosition = {3, 0, 0};
    for (int i = 0; i < 60; ++i) engine.Tick(kFrame);
    ASSERT_EQ(ps->particleCount(), 1);
    // Emitted at the object, then free of it: about half of g t squared after one second.
    ps->transform()->localPosition = {-5, 0, 0};
    engine.Tick(kFrame);
    EXPECT_NEAR(ps->Particles()[0].position.x, 3, 1e-4);
    EXPECT_NEAR(ps->Particles()[0].position.y, -5.1f, 0.3f);
}

TEST(ParticleSystemTest, SameSeedSameParticles) {
    auto run = [](uint32_t seed) {
        Engine engine;
        engine.random.Seed(seed);
        ParticleSystem* ps = AddSystem(engine, [](ParticleSystem& p) {
            p.burstCount = 8;
            p.startSpeed = {1, 3};
            p.spreadAngle = 60;
        });
        for (int i = 0; i < 10; ++i) engine.Tick(kFrame);
        std::vector<float> xs;
        for (const Particle& p : ps->Particles()) xs.push_back(p.position.x);
        return xs;
    };
    EXPECT_EQ(run(7), run(7));
    EXPECT_NE(run(7), run(8));
}

TEST(ScreenParticlesTest, ConfettiFallsAndFadesOut) {
    Engine engine;
    SceneObject* o = engine.CreateObject("confetti");
    o->SetActive(false);
    auto* confetti = o->AddComponent<ScreenParticles>();
    confetti->burstCount = 40;
    confetti->rateOverTime = 0;
    confetti->looping = false;
    confetti->startLifetime = {1, 1};
    o->SetActive(true);
    engine.Tick(kFrame);
    ASSERT_EQ(confetti->particleCount(), 40);
    for (int i = 0; i < 40; ++i) engine.Tick(kFrame);
    float vy = 0;
    for (const Particle& p : confetti->Particles()) vy += p.velocity.y;
    EXPECT_LT(vy / 40, 0);  // thrown up, pulled down
    for (int i = 0; i < 30; ++i) engine.Tick(kFrame);
    EXPECT_EQ(confetti->particleCount(), 0);
    EXPECT_FALSE(confetti->isPlaying());
}

// Which colours particles are born with: every entry of a palette about equally often, the last one
// included; without a palette, the whole span between the two start colours.
TEST(ParticleLooks, BirthColoursSpreadOverThePaletteOrTheSpan) {
    const std::vector<Color> palette{{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}};
    ParticleSettings settings;
    settings.palette = palette;
    ParticleEmitter emitter;
    emitter.Emit(settings, 900, {}, Quat{});
    for (const Color& entry : palette) {
        const auto drawn = std::count_if(emitter.Particles().begin(), emitter.Particles().end(),
                                         [&](const Particle& p) { return p.color == entry; });
        EXPECT_GT(drawn, 240) << entry.r << ", " << entry.g << ", " << entry.b;
        EXPECT_LT(drawn, 360) << entry.r << ", " << entry.g << ", " << entry.b;
    }

    settings.palette.clear();
    settings.startColorMin = {0, 0, 0, 1};
    settings.startColorMax = {1, 1, 1, 1};
    emitter.Clear();
    emitter.Emit(settings, 500, {}, Quat{});
    float lowest = 1, highest = 0;
    for (const Particle& p : emitter.Particles()) lowest = std::min(lowest, p.color.r), highest = std::max(highest, p.color.r);
    EXPECT_GE(lowest, 0);
    EXPECT_LT(lowest, 0.02f);
    EXPECT_GT(highest, 0.98f);
    EXPECT_LE(highest, 1);
}

// Drag takes its share of the speed per second, so one second of it leaves the same speed whatever
// the frame rate.
TEST(ParticleLooks, OneSecondOfDragLeavesTheSameSpeedAtAnyFrameRate) {
    for (int framesPerSecond : {60, 30}) {
        SCOPED_TRACE(std::to_string(framesPerSecond) + " frames a second");
        ParticleSettings settings;
        settings.drag = 0.5f;
        settings.startSpeed = {4, 4};
        settings.startLifetime = {5, 5};
        ParticleEmitter emitter;
        emitter.Emit(settings, 1, {}, Quat{});
        for (int i = 0; i < framesPerSecond; ++i) emitter.Step(settings, 1.0f / static_cast<float>(framesPerSecond), {}, Quat{});
        ASSERT_EQ(emitter.Count(), 1);
        EXPECT_NEAR(emitter.Particles()[0].velocity.Length(), 4 * std::exp(-0.5f), 0.05f);
    }
}

// Keeps the colours of the triangles a canvas graphic paints.
class TriangleColours : public UiPainter {
public:
    std::vector<Color> colours;
    void DrawImage(const Image&, const CanvasRect&, Color) override {}
    void DrawText(const Text&, const CanvasRect&, Color) override {}
    void PushClip(const CanvasRect&) override {}
    void PopClip() override {}
    void DrawTriangles(const Vec2*, const Color* colors, int count) override { colours.assign(colors, colors + count); }
};

// A particle is there in full when born and fades to nothing by its death: in the 3D world linearly over
// its life, on screen (confetti) only over the last third.
TEST(ParticleLooks, OpacityFromBirthToDeath) {
    Engine engine;
    SceneObject* eye = engine.CreateObject("Camera");
    eye->transform()->localPosition = {0, 0, -5};
    eye->AddComponent<Camera>()->SetPixelSize(400, 600);
    auto oneStill = [](ParticleSettings& p) {
        p.burstCount = 1;
        p.rateOverTime = 0;
        p.looping = false;
        p.startSpeed = {0, 0};
        p.gravity = {0, 0, 0};
        p.startLifetime = {1, 1};
        p.startSize = {0.5f, 0.5f};
    };
    ParticleSystem* world = AddSystem(engine, [&](ParticleSystem& p) { oneStill(p); });
    SceneObject* card = engine.CreateObject("confetti");
    card->SetActive(false);
    auto* screen = card->AddComponent<ScreenParticles>();
    oneStill(*screen);
    card->SetActive(true);

    struct Moment {
        double at;  // seconds from birth, of a life of one second
        float world, screen;
    };
    double now = 0;
    engine.Tick(kFrame);  // both are born in this frame
    for (const Moment& m : {Moment{kFrame, 1, 1}, Moment{0.5, 0.5f, 1}, Moment{0.9, 0.1f, 0.3f}}) {
        SCOPED_TRACE("at " + std::to_string(m.at) + " s");
        while (now + kFrame / 2 < m.at) {
            engine.Tick(kFrame);
            now += kFrame;
        }
        ASSERT_EQ(world->particleCount(), 1);
        ASSERT_EQ(screen->particleCount(), 1);
        WorldBuilder builder;
        ASSERT_TRUE(builder.Build(engine, 400, 600));
        ASSERT_FALSE(builder.Vertices().empty());
        EXPECT_NEAR(builder.Vertices()[0].color.a / 255.0f, m.world, 0.02f);
        TriangleColours painter;
        screen->Paint(painter, CanvasRect{}, 1);
        ASSERT_FALSE(painter.colours.empty());
        EXPECT_NEAR(painter.colours[0].a, m.screen, 0.06f);
    }
}

}  // namespace
}  // namespace platform
