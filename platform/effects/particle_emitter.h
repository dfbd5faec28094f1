#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/color.h"
#include "platform/core/math.h"

namespace platform {

struct MinMax {
    float min = 0, max = 0;
};

enum class SimulationSpace { Local, World };

// The controls of a particle effect, shared by the 3D and the screen variants. Lengths are world units
// (canvas units on screen), times seconds, angles degrees.
struct ParticleSettings {
    float duration = 1;            // one emission cycle
    bool looping = true;           // start the next cycle when one ends
    bool playOnAwake = true;
    int burstCount = 0;            // particles at the start of every cycle
    float rateOverTime = 10;       // particles per second through the cycle
    MinMax startLifetime{1, 1};
    MinMax startSpeed{1, 2};
    MinMax startSize{0.1f, 0.2f};
    Color startColorMin{1, 1, 1, 1};  // each particle's colour lies between the two
    Color startColorMax{1, 1, 1, 1};
    std::vector<Color> palette;    // when not empty, each particle takes one of these instead
    MinMax startRotation{0, 0};
    MinMax rotationSpeed{0, 0};
    Vec3 gravity{0, 0, 0};         // acceleration
    float drag = 0;                // fraction of speed lost per second
    bool fadeOverLifetime = true;
    bool shrinkOverLifetime = false;
    SimulationSpace simulationSpace = SimulationSpace::World;
    // Where particles start: in a ball of shapeRadius round the object, heading within spreadAngle of
    // direction (turned with the object).
    float shapeRadius = 0;
    Vec3 direction{0, 1, 0};
    float spreadAngle = 30;
    int maxParticles = 1000;
};

struct Particle {
    Vec3 position;
    Vec3 velocity;
    float age = 0;
    float lifetime = 1;
    float size = 1;
    float rotation = 0;
    float spin = 0;
    Color color;
    // Share of life used, 0..1.
    float Life() const { return lifetime > 0 ? age / lifetime : 1; }
};

// The simulation of one effect, without an engine: emission through cycles, motion, ageing. Its own
// random stream, seeded once, keeps runs repeatable whatever else draws random numbers.
class ParticleEmitter {
public:
    void Seed(uint32_t seed) { state = seed ? seed : 0x9E3779B9u; }
    // Starts a cycle (with its burst) unless already playing.
    void Play();
    // Ends emission; live particles play out.
    void Stop() { playing = emitting = false; }
    void Clear() { particles.clear(); }
    bool IsPlaying() const { return playing; }
    int Count() const { return static_cast<int>(particles.size()); }
    const std::vector<Particle>& Particles() const { return particles; }

    // Advances by dt. Particles start at origin, directions turned by rotation (identity and zero for
    // local space, where positions stay relative to the object).
    void Step(const ParticleSettings& settings, float dt, Vec3 origin, Quat rotation);
    void Emit(const ParticleSettings& settings, int count, Vec3 origin, Quat rotation);

private:
    float Next();  // uniform in [0, 1)
    float In(MinMax r) { return r.min + (r.max - r.min) * Next(); }

    std::vector<Particle> particles;
    uint32_t state = 0x9E3779B9u;
    bool playing = false;
    bool emitting = false;
    bool burstDue = false;
    float cycleTime = 0;
    float carry = 0;
};

}  // namespace platform
