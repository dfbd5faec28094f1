#pragma once

#include "platform/core/scene_object.h"

// The calm background gradient as a layer of its own, filling its parent: for a screen that must
// cover another (the renderer already paints the gradient behind every frame). With catchPresses it
// also keeps presses from whatever lies beneath it.
platform::SceneObject* CreateBackdrop(platform::SceneObject* parent, const char* name = "Background",
                                      bool catchPresses = false);
