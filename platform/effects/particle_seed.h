#pragma once

#include <cstdint>

namespace platform {

class Engine;

// One draw from the engine's random source, to seed an effect's own stream.
uint32_t ParticleSeed(Engine& engine);

}  // namespace platform
