/*
 * Takes the particle effect from its own object and stops it at the start, so it waits for
 * PlayConfetti.
 */
#include "paint_maze/confetti_fx.h"

#include "platform/core/scene_object.h"
#include "platform/effects/screen_particles.h"

using namespace platform;

void ConfettiEffect::Start() {
    confetti = GetComponent<ScreenParticles>();
    if (ScreenParticles* effect = confetti.Get()) effect->Stop();
}

void ConfettiEffect::PlayConfetti() {
    if (ScreenParticles* effect = confetti.Get()) effect->Play();
}
