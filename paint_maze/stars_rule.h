#pragma once

namespace PM {

// Seconds of play that still earn three and two stars; slower levels earn one.
inline constexpr float threeStarSeconds = 20;
inline constexpr float twoStarSeconds = 60;
// The level clock: play ends when it has run this long.
inline constexpr float levelClockSeconds = 90;

// Stars for a level completed after this many seconds of play.
int StarsForTime(float seconds);

}  // namespace PM
