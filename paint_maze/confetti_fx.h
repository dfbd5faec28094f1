#pragma once

#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace platform {
class ScreenParticles;
}

// A confetti burst over the screen, stopped until the level is complete. The two kinds behave
// alike; the completion check plays the first of each.
class ConfettiEffect : public platform::Component {
public:
    platform::Handle<platform::ScreenParticles> confetti;

    void PlayConfetti();

protected:
    void Start() override;
};

class Confetti_FX final : public ConfettiEffect {};
class Confetti_FX1 final : public ConfettiEffect {};
