#pragma once

#include "platform/core/engine.h"

// The templates the puzzle creates from code rather than placing in the scene.
class SO_Prefabs {
public:
    platform::Prefab panelComplete;

    // A copy of the template under `parent`; none when the template is empty.
    platform::SceneObject* LoadUIprefab(const platform::Prefab& objectName, platform::SceneObject* parent) const;
};
