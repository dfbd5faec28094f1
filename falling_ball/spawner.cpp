/*
 * Places one randomly chosen bar per call, walking a stored height downwards.
 */
#include "falling_ball/spawner.h"

#include "platform/core/log.h"
#include "platform/core/engine.h"

namespace Plummet {

void Spawner::Start() { Instance.RegisterIfNoneLive(this); }

void Spawner::Spawn() {
    if (bars.empty()) {
        platform::Log::Write("Spawner has no bar templates");
        return;
    }
    platform::Random& random = GetEngine().random;
    const int a = random.Range(0, static_cast<int>(bars.size()));
    const float x = random.Range(-1.8f, 1.8f);
    // Moved before use: from -4 the first bar lands at -5.5, the second at -7.
    yPos = yPos - 1.5f;
    Instantiate(bars[static_cast<size_t>(a)], platform::Vec3{x, yPos, 0}, platform::Quat{});
}

}  // namespace Plummet
