/*
 * Simulates one effect's particles: Step moves and ages the live ones, drops the expired, then
 * advances the emission cycle, which hands its burst and rate shares to Emit. Emit also works on
 * its own, whether or not a cycle is playing. Both share one random stream, so adding, removing or
 * reordering draws changes what a given seed produces.
 */
#include "platform/effects/particle_emitter.h"

#include <algorithm>
#include <cmath>

namespace platform {

// State must not be zero, since xorshift maps zero to itself; Seed replaces a zero for that
// reason.
float ParticleEmitter::Next() {
    // xorshift32: small, fast and the same on every platform.
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    // The top 24 bits fit a float exactly, so the largest result is 16777215/16777216, still below
    // 1.
    return static_cast<float>(state >> 8) / 16777216.0f;
}

void ParticleEmitter::Play() {
    if (playing) return;
    playing = emitting = true;
    burstDue = true;
    cycleTime = 0;
    carry = 0;
}

void ParticleEmitter::Emit(const ParticleSettings& s, int count, Vec3 origin, Quat rotation) {
    // Particles beyond the room left are dropped, not postponed.
    const int room = std::max(0, s.maxParticles - static_cast<int>(particles.size()));
    count = std::min(count, room);
    if (count <= 0) return;
    if (particles.capacity() < static_cast<size_t>(s.maxParticles)) particles.reserve(static_cast<size_t>(s.maxParticles));
    // The helper vector switches to x when the axis is nearly vertical, because crossing it with a
    // parallel y would give no usable direction.
    Vec3 axis = rotation.Rotate(s.direction.Length() > 0 ? s.direction.Normalized() : Vec3{0, 1, 0});
    // Two directions across the axis, for spreading round it.
    Vec3 side = std::fabs(axis.y) < 0.9f ? axis.Cross({0, 1, 0}).Normalized() : axis.Cross({1, 0, 0}).Normalized();
    Vec3 other = axis.Cross(side);
    const float spread = std::clamp(s.spreadAngle, 0.0f, 180.0f) * 3.14159265f / 180.0f;
    for (int i = 0; i < count; ++i) {
        Particle p;
        // Drawing the cosine evenly, not the angle, avoids crowding at the axis: with a spread of
        // 60 degrees, a draw of 0.5 gives cosine 0.75, about 41 degrees.
        float cosTheta = 1 - (1 - std::cos(spread)) * Next();
        float sinTheta = std::sqrt(std::max(0.0f, 1 - cosTheta * cosTheta));
        float phi = 6.2831853f * Next();
        Vec3 heading = axis * cosTheta + side * (sinTheta * std::cos(phi)) + other * (sinTheta * std::sin(phi));
        Vec3 offset{};
        if (s.shapeRadius > 0) {
            Vec3 d{Next() * 2 - 1, Next() * 2 - 1, Next() * 2 - 1};
            // The cube root makes up for volume growing with the cube of the radius: a draw of
            // 0.125 lands at half the radius.
            offset = d.Normalized() * (s.shapeRadius * std::cbrt(Next()));
        }
        p.position = origin + offset;
        p.velocity = heading * In(s.startSpeed);
        p.lifetime = std::max(1e-3f, In(s.startLifetime));
        p.size = std::max(0.0f, In(s.startSize));
        p.rotation = In(s.startRotation);
        p.spin = In(s.rotationSpeed);
        if (!s.palette.empty()) {
            size_t k = std::min(s.palette.size() - 1, static_cast<size_t>(Next() * static_cast<float>(s.palette.size())));
            p.color = s.palette[k];
        } else {
            p.color = s.startColorMin.Lerp(s.startColorMax, Next());
        }
        particles.push_back(p);
    }
}

void ParticleEmitter::Step(const ParticleSettings& s, float dt, Vec3 origin, Quat rotation) {
    if (dt < 0) dt = 0;
    // Clamped so that a long step stops a particle instead of reversing it: drag 0.8 over 2 s
    // would give -0.6.
    const float keep = std::max(0.0f, 1 - s.drag * dt);
    for (Particle& p : particles) {
        p.age += dt;
        p.velocity = (p.velocity + s.gravity * dt) * keep;
        p.position += p.velocity * dt;
        p.rotation += p.spin * dt;
    }
    // Removal comes before emission, so the dead free their places under maxParticles and newborns
    // keep age 0 until the next step.
    particles.erase(std::remove_if(particles.begin(), particles.end(), [](const Particle& p) { return p.age >= p.lifetime; }), particles.end());

    if (emitting) {
        const float duration = std::max(1e-3f, s.duration);
        float left = dt;
        // A long step may cross several cycle ends: emit each cycle's share and its burst in turn.
        while (emitting) {
            if (burstDue) {
                Emit(s, s.burstCount, origin, rotation);
                burstDue = false;
            }
            float span = std::min(left, duration - cycleTime);
            // Fractions carry over between steps: at 10 per second and 60 steps per second, each
            // adds about 0.17 of a particle.
            carry += std::max(0.0f, s.rateOverTime) * span;
            int whole = static_cast<int>(carry);
            carry -= static_cast<float>(whole);
            Emit(s, whole, origin, rotation);
            cycleTime += span;
            left -= span;
            if (cycleTime < duration) break;
            cycleTime = 0;
            if (s.looping) burstDue = true;
            else emitting = false;
            // A step ending exactly on a cycle's end leaves the next burst due for the following
            // step.
            if (left <= 0 && s.looping) break;
        }
    }
    if (playing && !emitting && particles.empty()) playing = false;
}

}  // namespace platform
