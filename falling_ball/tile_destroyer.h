#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/handle.h"

// The volume above the view that removes whatever scrolls into it and asks for one new bar each time,
// except for a bar whose part (its pick-up) came in first and already brought the bar's replacement:
// otherwise every pick-up left on its bar would add a bar for good.
class TileDestroyer : public platform::Component {
protected:
    void OnTriggerEnter(platform::SceneObject* other) override;

private:
    std::vector<platform::Handle<platform::SceneObject>> replaced;  // whole objects already replaced
};
