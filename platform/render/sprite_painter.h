#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/core/color.h"
#include "platform/render/sdf.h"
#include "platform/render/sprite_raster.h"

namespace platform {

// v (0..1) as a colour byte, halves rounded up as std::lround rounds them: a double holds p + 0.5
// exactly, and the browser build then makes no libc call per pixel.
inline uint32_t ColourByte(float v) { return static_cast<uint32_t>(static_cast<double>(std::clamp(v, 0.0f, 1.0f) * 255.0f) + 0.5); }

// Paints layers of anti-aliased shapes, one over the other, into a raster. Shapes are given as
// signed distances in unit coordinates: -1..1 across the raster on both axes, y up, one unit
// being half the smaller side.
// The part of the unit square a shape can reach, so painting it skips the rest.
struct PaintBounds {
    float minX = -1, minY = -1, maxX = 1, maxY = 1;
};

class SpritePainter {
public:
    using Bounds = PaintBounds;

    SpritePainter(int width, int height)
        : width(std::max(width, 0)), height(std::max(height, 0)), premultiplied(static_cast<size_t>(this->width) * this->height * 4, 0.0f) {}

    int Width() const { return width; }
    int Height() const { return height; }
    // Pixels per unit.
    float UnitPixels() const { return std::min(width, height) * 0.5f; }

    template <class Sdf>
    void Fill(Sdf&& distance, const Color& color, Bounds bounds = {}) {
        const float halfW = width * 0.5f, halfH = height * 0.5f, unit = UnitPixels();
        int x0 = std::max(0, static_cast<int>(std::floor(halfW + bounds.minX * halfW)) - 1);
        int x1 = std::min(width, static_cast<int>(std::ceil(halfW + bounds.maxX * halfW)) + 1);
        int y0 = std::max(rowBegin, static_cast<int>(std::floor(halfH - bounds.maxY * halfH)) - 1);
        int y1 = std::min(rowEnd, static_cast<int>(std::ceil(halfH - bounds.minY * halfH)) + 1);
        for (int y = y0; y < y1; ++y) {
            float v = (halfH - (y + 0.5f)) / halfH;
            for (int x = x0; x < x1; ++x) {
                float u = (x + 0.5f - halfW) / halfW;
                float coverage = std::clamp(0.5f - distance(sdf::Vec2{u, v}) * unit, 0.0f, 1.0f);
                Blend(x, y, coverage, color);
            }
        }
    }

    // coverage(x, y) with x, y in pixels from the centre, y up.
    template <class Coverage>
    void PaintPixels(Coverage&& coverage, const Color& color) {
        const float halfW = width * 0.5f, halfH = height * 0.5f;
        for (int y = rowBegin; y < rowEnd; ++y) {
            for (int x = 0; x < width; ++x) Blend(x, y, coverage(x + 0.5f - halfW, halfH - (y + 0.5f)), color);
        }
    }

    // Later layers paint only these rows (all of them unless set), so a large picture can be painted
    // a band at a time: every layer of one band, then the next band.
    void SetRows(int begin, int end) {
        rowBegin = std::clamp(begin, 0, height);
        rowEnd = std::clamp(end, rowBegin, height);
    }

    RasterImage Finish() const {
        RasterImage image{width, height, std::vector<uint32_t>(static_cast<size_t>(width) * height)};
        FinishRows(image, 0, height);
        return image;
    }
    // These rows of the picture into an image of the painter's size.
    void FinishRows(RasterImage& image, int begin, int end) const {
        for (size_t i = static_cast<size_t>(std::max(begin, 0)) * width; i < static_cast<size_t>(std::min(end, height)) * width; ++i) {
            const float* p = &premultiplied[i * 4];
            float a = p[3];
            // Fully transparent pixels stay white so that filtering at shape edges never darkens a tint.
            float r = a > 0 ? p[0] / a : 1.0f, g = a > 0 ? p[1] / a : 1.0f, b = a > 0 ? p[2] / a : 1.0f;
            image.pixels[i] = ColourByte(a) << 24 | ColourByte(r) << 16 | ColourByte(g) << 8 | ColourByte(b);
        }
    }

private:
    void Blend(int x, int y, float coverage, const Color& color) {
        if (coverage <= 0.0f) return;
        float a = color.a * coverage;
        float* p = &premultiplied[(static_cast<size_t>(y) * width + x) * 4];
        float keep = 1.0f - a;
        p[0] = color.r * a + p[0] * keep;
        p[1] = color.g * a + p[1] * keep;
        p[2] = color.b * a + p[2] * keep;
        p[3] = a + p[3] * keep;
    }

    int width;
    int height;
    int rowBegin = 0;
    int rowEnd = height;
    std::vector<float> premultiplied;
};

// The multi-colour game icons.
void PaintIcon(SpritePainter& painter, SpriteShape icon);

}  // namespace platform
