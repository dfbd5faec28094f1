#include "paint_maze/wall_random_color.h"

#include "platform/core/engine.h"
#include "platform/render/material.h"

using namespace platform;

void WallRandomColor::Start() {
    if (mat.empty() || !wallMat) return;
    const int index = GetEngine().random.Range(0, static_cast<int>(mat.size()));
    if (mat[static_cast<size_t>(index)]) wallMat->color = mat[static_cast<size_t>(index)]->color;
}
