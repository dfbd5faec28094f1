#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/render/sprite.h"

namespace platform {

// A picture on the CPU: ARGB8888 pixels (alpha in the top byte, not premultiplied), rows top first.
struct RasterImage {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;

    uint32_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
    uint8_t AlphaAt(int x, int y) const { return static_cast<uint8_t>(At(x, y) >> 24); }
};

// A rounded rectangle (or its shadow) small enough to be stretched by its middle row and column:
// corners `corner` pixels wide, then one middle pixel, then the far corners. The drawn rectangle
// grows by `spread` pixels on every side (the blur of a shadow).
struct NineSliceImage {
    RasterImage image;
    int corner = 0;
    int spread = 0;
};

// The raster size for a picture drawn `pixels` wide: rounded up to a step that grows with the size,
// so that a picture that grows or shrinks in an animation is rasterised only a few times.
int BucketSize(float pixels);

// How far the soft shadow of a rounded rectangle with this corner radius spreads, in pixels.
float ShadowBlur(float radius);

// The shape filling width x height pixels. param: RoundedRect / Shadow corner radius and Ring
// thickness, in pixels of this raster.
RasterImage RasteriseShape(SpriteShape shape, int width, int height, float param);

class SpritePainter;

// The same picture made a band of rows at a time, so that a large one can be spread over several
// frames; finished, it is RasteriseShape's, pixel for pixel.
class ShapeRaster {
public:
    ShapeRaster(SpriteShape shape, int width, int height, float param);
    ~ShapeRaster();
    ShapeRaster(ShapeRaster&&) noexcept;
    ShapeRaster& operator=(ShapeRaster&&) noexcept;

    // Paints the next `count` rows (at least one); true once the whole picture is painted. A shape
    // that is mirrored top to bottom paints a row and its mirror as one.
    bool Paint(int count);
    bool Done() const { return next >= rows; }
    int Rows() const { return rows; }
    // The finished picture (what is not painted yet is painted first).
    RasterImage Take() &&;

private:
    SpriteShape shape;
    float param;
    RasterImage image;
    std::unique_ptr<SpritePainter> painter;  // the multi-colour icons' layers
    int rows = 0;
    int next = 0;
};

// RoundedRect or Shadow with this corner radius in pixels, for drawing in nine pieces.
NineSliceImage RasteriseNineSlice(SpriteShape shape, float radius);

}  // namespace platform
