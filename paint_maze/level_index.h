#pragma once

#include <functional>

namespace PM {

// The index of the level to build for a stored value: the value itself below 99, else a random one
// of 5..99 (the later levels, drawn anew on every load).
int LevelIndexFor(int stored, const std::function<int(int minInclusive, int maxExclusive)>& randomRange);

}  // namespace PM
