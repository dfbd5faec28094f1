/*
 * Paints the shared wall material with one random colour from mat. A second component refills mat
 * with colours far in hue from the paint, and must do so before the draw's Start, which reads mat
 * once.
 */
#include "paint_maze/wall_random_color.h"

#include <algorithm>
#include <cmath>

#include "platform/core/engine.h"
#include "platform/render/material.h"

using namespace platform;

void WallRandomColor::Start() {
    if (mat.empty() || !wallMat) return;
    const int index = GetEngine().random.Range(0, static_cast<int>(mat.size()));
    if (mat[static_cast<size_t>(index)]) wallMat->color = mat[static_cast<size_t>(index)]->color;
}

namespace {

float HueDegrees(const Color& c) {
    const float hi = std::max({c.r, c.g, c.b}), lo = std::min({c.r, c.g, c.b}), span = hi - lo;
    // Greys have no hue and count as 0; returning here also avoids dividing by zero.
    if (span <= 0) return 0;
    float h = hi == c.r ? std::fmod((c.g - c.b) / span, 6.0f) : hi == c.g ? (c.b - c.r) / span + 2 : (c.r - c.g) / span + 4;
    h *= 60;
    // Reds leaning to blue come out negative: (1, 0, 0.5) gives -30, which becomes 330.
    return h < 0 ? h + 360 : h;
}

}  // namespace

std::vector<Color> WallsApartFromPaint::Apart(const std::vector<Color>& palette, const Color& paint) {
    std::vector<Color> kept;
    const float hue = HueDegrees(paint);
    for (const Color& c : palette) {
        const float d = std::fabs(HueDegrees(c) - hue);
        // Hue is a circle: 350 and 10 differ by 340, but only 20 the short way round.
        if (std::min(d, 360 - d) >= minHueDegrees) kept.push_back(c);
    }
    return kept.empty() ? palette : kept;
}

void WallsApartFromPaint::Start() {
    WallRandomColor* draw = walls.Get();
    if (!draw || !paint) return;
    draw->mat.clear();
    for (const Color& c : Apart(palette, paint->color)) {
        auto material = std::make_shared<Material>();
        material->color = c;
        draw->mat.push_back(material);
    }
}
