/*
 * Takes one engine random draw, with lower bound 1, as a seed.
 */
#include "platform/effects/particle_seed.h"

#include "platform/core/engine.h"
#include "platform/core/random.h"

namespace platform {

uint32_t ParticleSeed(Engine& engine) { return static_cast<uint32_t>(engine.random.Range(1, 0x7FFFFFFF)); }

}  // namespace platform
