#pragma once

#include "platform/core/engine.h"

// The templates the puzzle creates from code rather than placing in the scene.
class SO_Prefabs {
public:
    platform::Prefab panelComplete;

    // A copy of the template under `parent` (on its engine); none when the template or the parent is missing.
    platform::SceneObject* LoadUIprefab(const platform::Prefab& objectName, platform::SceneObject* parent) const;
};
