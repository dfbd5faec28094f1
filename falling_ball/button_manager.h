#pragma once

#include "platform/core/component.h"

namespace Plummet {

// The back key of the falling ball: quits the app in every state of the game.
class ButtonManager : public platform::Component {
public:
    // Meant to be bound to a control: opens scene number 1.
    void Play();

protected:
    void Update() override;
};

}  // namespace Plummet
