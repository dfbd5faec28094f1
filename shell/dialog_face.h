#pragma once

#include <string>

namespace platform {
class SceneObject;
}

// Dims the screen under `panel` (catching its presses) and puts a rounded, opaque face named `name` in
// the middle: the panel's parent for what the dialog shows. The face's bounce or pop scales the object
// returned.
platform::SceneObject* CreateDialogFace(platform::SceneObject* panel, const std::string& name, float width, float height);
