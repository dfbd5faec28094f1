/*
 * Ties an emitter to a component's life: Awake seeds it, Start may begin play, Update steps it
 * with game time, and AddToWorld turns its particles into billboards. The component is itself the
 * settings object, passed as *this, so field changes are read at the next step or emission.
 */
#include "platform/effects/particle_system.h"

#include "platform/core/engine.h"
#include "platform/core/transform.h"
#include "platform/effects/particle_seed.h"

namespace platform {

void ParticleSystem::Awake() {
    WorldDrawable::Awake();
    emitter.Seed(ParticleSeed(GetEngine()));
}

// In Start, not Awake, so a builder's settings made after adding the component count.
void ParticleSystem::Start() {
    if (playOnAwake) Play();
}

void ParticleSystem::Pose(Vec3& origin, Quat& rotation) const {
    // Must match the test in AddToWorld: local particles are stored relative to the object and get
    // its transform only when drawn.
    if (simulationSpace == SimulationSpace::Local || !transform()) {
        origin = {};
        rotation = {};
        return;
    }
    origin = transform()->GetPosition();
    rotation = transform()->GetRotation();
}

void ParticleSystem::Play() { emitter.Play(); }
void ParticleSystem::Stop() { emitter.Stop(); }

void ParticleSystem::Emit(int count) {
    Vec3 origin;
    Quat rotation;
    Pose(origin, rotation);
    emitter.Emit(*this, count, origin, rotation);
}

void ParticleSystem::Update() {
    Vec3 origin;
    Quat rotation;
    Pose(origin, rotation);
    emitter.Step(*this, GetEngine().clock.deltaTime, origin, rotation);
    // Live particles keep frames coming even after Stop, until the last one dies.
    if (emitter.IsPlaying() || !emitter.Particles().empty()) GetEngine().RequestFrame();
}

void ParticleSystem::AddToWorld(WorldBuilder& builder) {
    const bool local = simulationSpace == SimulationSpace::Local && transform();
    for (const Particle& p : emitter.Particles()) {
        float life = p.Life();
        Vec3 at = local ? transform()->TransformPoint(p.position) : p.position;
        float size = shrinkOverLifetime ? p.size * (1 - life) : p.size;
        Color c = p.color;
        if (fadeOverLifetime) c.a *= 1 - life;
        builder.AddBillboard(at, size, c, look, p.rotation, this);
    }
}

}  // namespace platform
