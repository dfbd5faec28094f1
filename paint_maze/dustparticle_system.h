#pragma once

#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace platform {
class ParticleSystem;
}

// The puff of dust a tile raises as the ball rolls over it.
class DustparticleSystem : public platform::Component {
public:
    void PlayDust();

protected:
    void Start() override;

private:
    platform::Handle<platform::ParticleSystem> dust;
};
