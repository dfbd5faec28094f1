#pragma once

#include <cstdint>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/effects/screen_particles.h"

namespace Plummet {

// The moment a round beats the best score stored before it: a "New best!" ribbon pops onto the
// game-over card with a burst of confetti. A first round, with no best stored yet, has nothing to beat.
class NewBestMoment : public platform::Component {
public:
    platform::Handle<platform::SceneObject> ribbon;  // hidden until the moment
    platform::Handle<platform::ScreenParticles> confetti;

    bool hasShown() const { return shown; }

protected:
    void Start() override;
    void Update() override;

private:
    int32_t bestBefore = -1;  // none stored
    bool shown = false;
};

}  // namespace Plummet
