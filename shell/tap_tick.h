#pragma once

#include "platform/core/handle.h"

namespace platform {
class Engine;
}

// A very short haptic tick on every press of a button or switch, while the stored vibration switch
// is on; the games' own vibrations are theirs. One per engine (engine.Extension<TapTick>()), made
// on first use and listening from then on.
class TapTick {
public:
    explicit TapTick(platform::Engine& engine);

private:
    platform::Lifetime lifetime;
};
