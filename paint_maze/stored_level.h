#pragma once

#include <limits>
#include <string>

namespace platform {
class Engine;
}

namespace PM {

// The number of levels completed or skipped, kept in the stored settings under "level".
inline const std::string levelKey = "level";

// The highest stored value: the level shown is one more, and must still be a number the game holds.
inline constexpr int kMaxStoredLevel = std::numeric_limits<int>::max() - 1;

// The stored value brought into 0..kMaxStoredLevel (a negative value reads as the first level); 0 when
// absent.
int StoredLevel(platform::Engine& engine);
// Adds one to the stored value (its only kind of write), staying at kMaxStoredLevel once there.
void RaiseStoredLevel(platform::Engine& engine);

}  // namespace PM
