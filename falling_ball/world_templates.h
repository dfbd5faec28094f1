#pragma once

#include <vector>

#include "platform/core/color.h"
#include "platform/core/engine.h"

// The falling ball's world pieces as templates: the ball, the bars and the two effects.
namespace Plummet::world {

// Sizes shared by the templates and the scene around them (world units).
inline constexpr float barWidth = 2.6f;
inline constexpr float barHeight = 0.32f;
inline constexpr float barDepth = 1.0f;
inline constexpr float ballRadius = 0.3f;
inline constexpr float wallInner = 3.3f;  // the walls' inner faces at x = -3.3 and 3.3

// The kinds of bar, in the order the scene's spawner list names them.
enum class BarKind { Plain, SpikesLeft, SpikesRight, Heart };

platform::Prefab BallTemplate(platform::Engine& engine);
// A bar of that kind; plain bars take the colour, the others their own.
platform::Prefab BarTemplate(platform::Engine& engine, BarKind kind, platform::Color color);
// The spawner's list of twelve: eight plain bars, three with spikes, one with a heart.
std::vector<platform::Prefab> SpawnerBars(platform::Engine& engine);
platform::Prefab DeathBurst(platform::Engine& engine);
platform::Prefab LifeSparkle(platform::Engine& engine);

}  // namespace Plummet::world
