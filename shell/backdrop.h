#pragma once

#include "platform/core/scene_object.h"

// The calm gradient behind every shell screen, filling its parent (normally a canvas).
platform::SceneObject* CreateBackdrop(platform::SceneObject* parent, const char* name = "Background");
