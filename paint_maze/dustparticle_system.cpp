#include "paint_maze/dustparticle_system.h"

#include "platform/core/scene_object.h"
#include "platform/effects/particle_system.h"

using namespace platform;

void DustparticleSystem::Start() { dust = GetComponent<ParticleSystem>(); }

// Playing an effect that is already playing lets it go on.
void DustparticleSystem::PlayDust() {
    if (ParticleSystem* effect = dust.Get()) {
        if (!effect->isPlaying()) effect->Play();
    }
}
