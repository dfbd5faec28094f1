#pragma once

#include "platform/core/color.h"

namespace platform {

// How a mesh is coloured: one colour (its alpha blends the mesh over what lies behind), shaded by the
// scene's light. Smooth uses the mesh's own normals, so spheres come out smooth and boxes (whose
// corners carry one normal per face) flat; false lights every triangle by its own facing.
struct Material {
    Color color{1, 1, 1, 1};
    bool smooth = true;
};

}  // namespace platform
