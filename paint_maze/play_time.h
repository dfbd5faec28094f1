#pragma once

#include <vector>

#include "paint_maze/level.h"

namespace PM {

// The ball's rolling speed (world units, one tile each, per second). Along a corridor it rubs the walls
// on both sides and covers about 12.4 tiles a second, so play time is counted at 12; a roll costs
// besides the physics steps in which it starts and comes to rest.
inline constexpr double ballSpeed = 15.0;
inline constexpr double rollTilesPerSecond = 12.0;
inline constexpr double rollSettleSeconds = 0.04;
// A player's pause to see and swipe before each roll.
inline constexpr double thinkSeconds = 0.35;

// The seconds one roll of `tiles` tiles takes, from the swipe to the ball at rest.
double RollSeconds(int tiles);

// The seconds a player who knows the rolls needs to play them from the start: each roll's time plus
// a pause before it.
double PlaySeconds(const Level& level, const std::vector<Cell>& rolls);

}  // namespace PM
