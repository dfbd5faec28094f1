#pragma once

#include "platform/core/component.h"

// The volume above the view that removes whatever scrolls into it and asks for one new bar each time.
class TileDestroyer : public platform::Component {
protected:
    void OnTriggerEnter(platform::SceneObject* other) override;
};
