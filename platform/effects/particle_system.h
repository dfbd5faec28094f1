#pragma once

#include "platform/effects/particle_emitter.h"
#include "platform/render/world_builder.h"
#include "platform/render/world_drawable.h"

namespace platform {

// A particle effect in the 3D world (dust, sparks, bursts), drawn in the 3D pass as small squares that
// face the camera. Steps with game time in Update; seeded from the engine's random source when made.
class ParticleSystem : public WorldDrawable, public ParticleSettings {
public:
    WorldLook look = WorldLook::SoftDisc;

    void Play();
    void Stop();
    void Clear() { emitter.Clear(); }
    // Adds this many particles at once, playing or not.
    void Emit(int count);
    bool isPlaying() const { return emitter.IsPlaying(); }
    int particleCount() const { return emitter.Count(); }
    const std::vector<Particle>& Particles() const { return emitter.Particles(); }

    void AddToWorld(WorldBuilder& builder) override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void Pose(Vec3& origin, Quat& rotation) const;
    ParticleEmitter emitter;
};

}  // namespace platform
