#pragma once

#include <string>

namespace platform {
class Engine;
}

namespace PM {

// The number of levels completed or skipped, kept in the stored settings under "level".
inline const std::string levelKey = "level";

// The stored value; 0 when absent.
int StoredLevel(platform::Engine& engine);
// Adds one to the stored value (its only kind of write).
void RaiseStoredLevel(platform::Engine& engine);

}  // namespace PM
