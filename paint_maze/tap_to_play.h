#pragma once

#include "platform/core/component.h"

// The overlay that waits for the first tap: starts play (swipes and the clock) and hides itself.
class TapToPlay : public platform::Component {
public:
    void Play();

protected:
    // Space or Return also start play, for desktop players.
    void Update() override;
};
