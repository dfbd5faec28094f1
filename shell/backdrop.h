#pragma once

#include "platform/core/scene_object.h"

// The calm gradient behind every shell screen, filling its parent (normally a canvas). With
// catchPresses it also keeps presses from whatever lies beneath it.
platform::SceneObject* CreateBackdrop(platform::SceneObject* parent, const char* name = "Background",
                                      bool catchPresses = false);
