#include "platform/effects/particle_system.h"

#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "platform/core/random.h"
#include "platform/effects/screen_particles.h"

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

}  // namespace
}  // namespace platform
