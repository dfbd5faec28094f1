#include "platform/render/sprite_raster.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

#include "platform/render/sprite_painter.h"

namespace platform {

using sdf::Vec2;

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

float Degrees(float d) { return d * kPi / 180.0f; }

// Soft edge of a shadow: full inside, fading over `blur` either side of the caster's edge.
float ShadowCoverage(float distance, float blur) {
    float t = std::clamp((distance + blur) / (2.0f * blur), 0.0f, 1.0f);
    return 1.0f - t * t * (3.0f - 2.0f * t);
}

struct StarPoints {
    Vec2 v[10];
    StarPoints() {
        for (int i = 0; i < 10; ++i) {
            float radius = (i % 2 == 0) ? 0.97f : 0.42f;
            float angle = Degrees(90.0f + 36.0f * i);
            v[i] = {radius * std::cos(angle), radius * std::sin(angle) - 0.06f};
        }
    }
};

float StarDistance(Vec2 p) {
    // Worked out once: twenty sines and cosines a pixel made a large star the slowest picture to make.
    static const StarPoints star;
    return sdf::Polygon(p, star.v) - 0.02f;
}

float ArrowDistance(Vec2 p) {
    const Vec2 head[3] = {{0.0f, 0.86f}, {-0.78f, 0.06f}, {0.78f, 0.06f}};
    return sdf::Union({sdf::Polygon(p, head) - 0.07f, sdf::Box(p - Vec2{0, -0.4f}, {0.22f, 0.52f}, 0.08f)});
}

float HeartDistance(Vec2 p) {
    const float side = 1.08f, centreY = -0.08f;
    const float half = side / (2.0f * std::numbers::sqrt2_v<float>);
    Vec2 q = sdf::Rotate(p - Vec2{0, centreY}, Degrees(45.0f));
    float square = sdf::Box(q, {side * 0.5f, side * 0.5f}, 0.0f);
    float left = sdf::Circle(p - Vec2{-half, centreY + half}, side * 0.5f);
    float right = sdf::Circle(p - Vec2{half, centreY + half}, side * 0.5f);
    return sdf::Union({square, left, right});
}

float GearDistance(Vec2 p) {
    const float sector = 2.0f * kPi / 8.0f;
    float angle = std::atan2(p.y, p.x);
    float folded = angle - sector * std::round(angle / sector);
    float radius = sdf::Length(p);
    Vec2 q{radius * std::cos(folded), radius * std::sin(folded)};
    float tooth = sdf::Box(q - Vec2{0.8f, 0}, {0.17f, 0.15f}, 0.05f);
    float body = sdf::Circle(p, 0.68f);
    return sdf::Subtract(sdf::Union({body, tooth}), sdf::Circle(p, 0.27f));
}

float HomeDistance(Vec2 p) {
    const Vec2 roof[3] = {{0.0f, 0.86f}, {-0.9f, 0.02f}, {0.9f, 0.02f}};
    float house = sdf::Union({sdf::Polygon(p, roof) - 0.06f, sdf::Box(p - Vec2{0, -0.42f}, {0.62f, 0.5f}, 0.07f),
                              sdf::Box(p - Vec2{0.5f, 0.52f}, {0.1f, 0.22f}, 0.03f)});
    return sdf::Subtract(house, sdf::Box(p - Vec2{0, -0.62f}, {0.17f, 0.33f}, 0.05f));
}

float PlayDistance(Vec2 p) {
    const Vec2 v[3] = {{-0.5f, 0.72f}, {-0.5f, -0.72f}, {0.76f, 0.0f}};
    return sdf::Polygon(p, v) - 0.1f;
}

float SpeakerBody(Vec2 p) {
    const Vec2 cone[4] = {{-0.4f, 0.24f}, {-0.04f, 0.6f}, {-0.04f, -0.6f}, {-0.4f, -0.24f}};
    return sdf::Union({sdf::Box(p - Vec2{-0.6f, 0}, {0.18f, 0.24f}, 0.05f), sdf::Polygon(p, cone) - 0.05f});
}

float SpeakerDistance(Vec2 p) {
    Vec2 rel = p - Vec2{-0.1f, 0};
    Vec2 q{rel.y, rel.x};
    float waves = sdf::Union({sdf::Arc(q, Degrees(48.0f), 0.4f, 0.07f), sdf::Arc(q, Degrees(48.0f), 0.72f, 0.07f)});
    return sdf::Union({SpeakerBody(p), waves});
}

float SpeakerMutedDistance(Vec2 p) {
    Vec2 c{0.52f, 0};
    float cross = sdf::Union({sdf::Segment(p, c + Vec2{-0.2f, -0.2f}, c + Vec2{0.2f, 0.2f}),
                              sdf::Segment(p, c + Vec2{-0.2f, 0.2f}, c + Vec2{0.2f, -0.2f})}) - 0.075f;
    return sdf::Union({SpeakerBody(p), cross});
}

float RefreshDistance(Vec2 p) {
    const float radius = 0.58f;
    // The arc leaves a gap around 60 degrees (upper right); the arrow head closes it clockwise.
    float arc = sdf::Arc(sdf::Rotate(p, Degrees(-150.0f)), Degrees(145.0f), radius, 0.12f);
    float endAngle = Degrees(95.0f);
    Vec2 normal{std::cos(endAngle), std::sin(endAngle)};
    Vec2 tangent{std::sin(endAngle), -std::cos(endAngle)};
    Vec2 end = normal * radius;
    const Vec2 head[3] = {end + tangent * 0.34f, end + normal * 0.28f - tangent * 0.04f, end - normal * 0.28f - tangent * 0.04f};
    return sdf::Union({arc, sdf::Polygon(p, head) - 0.03f});
}

// Anti-aliased coverage of a pixel whose centre lies this far outside a shape's edge.
float EdgeCoverage(float distance) { return std::clamp(0.5f - distance, 0.0f, 1.0f); }

// One white layer over transparency written straight into the raster: the very pixels SpritePainter
// makes of a single white layer (its coverage as alpha over white), without the float buffer and the
// finishing pass, which cost more than the shape itself on a large raster. It paints a range of its
// rows at a time (for a mirrored shape, a row and its mirror are one), so a large picture can be made
// over several frames.
class WhiteLayer {
public:
    explicit WhiteLayer(RasterImage& into) : image(into) {}

    // Fully transparent pixels are white, so that filtering at shape edges never darkens a tint.
    static constexpr uint32_t kClear = 0x00FFFFFFu;
    static RasterImage Clear(int width, int height) {
        return RasterImage{width, height, std::vector<uint32_t>(static_cast<size_t>(width) * height, kClear)};
    }
    // The rows painted one by one: a mirrored shape paints its top half, each row with its mirror.
    static int Rows(int height, bool mirrored) { return mirrored ? (height + 1) / 2 : height; }

    // coverage(x, y) with x, y in pixels from the centre, y up, as SpritePainter::PaintPixels. A shape
    // symmetric about both axes is worked out for one quarter and mirrored: mirrored pixel centres are
    // exact negatives of each other, so every quarter gets the values it would get on its own.
    template <class Coverage>
    void Paint(Coverage&& coverage, bool symmetric, int begin, int end) {
        const int width = image.width, height = image.height;
        const float halfW = width * 0.5f, halfH = height * 0.5f;
        const int columns = symmetric ? (width + 1) / 2 : width;
        for (int y = begin; y < std::min(end, Rows(height, symmetric)); ++y) {
            uint32_t* row = &image.pixels[static_cast<size_t>(y) * width];
            uint32_t* mirrorRow = &image.pixels[static_cast<size_t>(height - 1 - y) * width];
            for (int x = 0; x < columns; ++x) {
                float c = coverage(x + 0.5f - halfW, halfH - (y + 0.5f));
                if (!(c > 0.0f)) continue;  // left clear, as the painter leaves it
                uint32_t pixel = ColourByte(c) << 24 | 0xFFFFFFu;
                row[x] = pixel;
                if (symmetric) row[width - 1 - x] = mirrorRow[x] = mirrorRow[width - 1 - x] = pixel;
            }
        }
    }

    // A rounded box of these half sides and corner radius, centred, its coverage ofDistance(the sdf::Box
    // distance); mirrored as above. With q as in sdf::Box, once q.x <= min(q.y, 0) along a row going
    // in, the distance no longer depends on x (it is |(0, max(q.y, 0))| + min(q.y, 0) - radius), so
    // the pixel found there fills the rest of the row to its middle: a large shadow costs its rim.
    template <class OfDistance>
    void PaintBox(Vec2 half, float radius, OfDistance&& ofDistance, int begin, int end) {
        const int width = image.width, height = image.height;
        const float halfW = width * 0.5f, halfH = height * 0.5f;
        for (int y = begin; y < std::min(end, Rows(height, true)); ++y) {
            uint32_t* row = &image.pixels[static_cast<size_t>(y) * width];
            uint32_t* mirrorRow = &image.pixels[static_cast<size_t>(height - 1 - y) * width];
            const float py = halfH - (y + 0.5f);
            const float qy = std::fabs(py) - half.y + radius;
            for (int x = 0; x < (width + 1) / 2; ++x) {
                const float px = x + 0.5f - halfW;
                float c = ofDistance(sdf::Box({px, py}, half, radius));
                uint32_t pixel = c > 0.0f ? ColourByte(c) << 24 | 0xFFFFFFu : kClear;
                const bool flat = std::fabs(px) - half.x + radius <= std::min(qy, 0.0f);
                for (int fill = x; fill < (flat ? (width + 1) / 2 : x + 1); ++fill)
                    row[fill] = row[width - 1 - fill] = mirrorRow[fill] = mirrorRow[width - 1 - fill] = pixel;
                if (flat) break;
            }
        }
    }

private:
    RasterImage& image;
};

// Shapes whose distance depends only on |x| and |y|.
bool MirrorsBothWays(SpriteShape shape) {
    switch (shape) {
        case SpriteShape::Square:
        case SpriteShape::RoundedRect:
        case SpriteShape::Shadow:
        case SpriteShape::Circle:
        case SpriteShape::Ring:
        case SpriteShape::Nought: return true;
        default: return false;
    }
}

// Unit-space distance of a single-colour shape; param is a fraction of the unit where it applies.
float ShapeDistance(SpriteShape shape, Vec2 p, float edge, float thickness) {
    switch (shape) {
        case SpriteShape::Circle: return sdf::Circle(p, edge);
        case SpriteShape::Ring: return std::fabs(sdf::Circle(p, edge - thickness * 0.5f)) - thickness * 0.5f;
        case SpriteShape::Cross:
            return sdf::Union({sdf::Segment(p, {-0.62f, -0.62f}, {0.62f, 0.62f}), sdf::Segment(p, {-0.62f, 0.62f}, {0.62f, -0.62f})}) - 0.18f;
        case SpriteShape::Nought: return std::fabs(sdf::Circle(p, 0.7f)) - 0.2f;
        case SpriteShape::Star: return StarDistance(p);
        case SpriteShape::Arrow: return ArrowDistance(p);
        case SpriteShape::Heart: return HeartDistance(p);
        case SpriteShape::Gear: return GearDistance(p);
        case SpriteShape::Home: return HomeDistance(p);
        case SpriteShape::Play: return PlayDistance(p);
        case SpriteShape::Check:
            return sdf::Union({sdf::Segment(p, {-0.62f, 0.04f}, {-0.18f, -0.42f}), sdf::Segment(p, {-0.18f, -0.42f}, {0.66f, 0.48f})}) - 0.14f;
        case SpriteShape::Pause:
            return sdf::Union({sdf::Box(p - Vec2{-0.3f, 0}, {0.15f, 0.68f}, 0.08f), sdf::Box(p - Vec2{0.3f, 0}, {0.15f, 0.68f}, 0.08f)});
        case SpriteShape::Speaker: return SpeakerDistance(p);
        case SpriteShape::SpeakerMuted: return SpeakerMutedDistance(p);
        case SpriteShape::Refresh: return RefreshDistance(p);
        default: return sdf::Box(p, {edge, edge}, 0.0f);
    }
}

}  // namespace

bool IsMultiColour(SpriteShape shape) {
    switch (shape) {
        case SpriteShape::IconFourInARow:
        case SpriteShape::IconTicTacToe:
        case SpriteShape::IconCodeLock:
        case SpriteShape::IconPaintMaze:
        case SpriteShape::IconFallingBall: return true;
        default: return false;
    }
}

int BucketSize(float pixels) {
    if (!(pixels > 0.0f)) return 0;
    int n = static_cast<int>(std::ceil(std::min(pixels, 16384.0f)));
    int step = std::max(4, static_cast<int>(std::bit_ceil(static_cast<unsigned>(n))) / 32);
    return (n + step - 1) / step * step;
}

float ShadowBlur(float radius) { return std::clamp(radius * 0.6f, 4.0f, 48.0f); }

ShapeRaster::ShapeRaster(SpriteShape shape, int width, int height, float param)
    : shape(shape), param(param), image(WhiteLayer::Clear(std::max(width, 0), std::max(height, 0))) {
    if (IsMultiColour(shape)) painter = std::make_unique<SpritePainter>(image.width, image.height);
    const bool mirrored = !painter && (MirrorsBothWays(shape) || shape == SpriteShape::RoundedRect || shape == SpriteShape::Shadow);
    rows = WhiteLayer::Rows(image.height, mirrored);
    if (image.width == 0) rows = 0;
}

ShapeRaster::~ShapeRaster() = default;
ShapeRaster::ShapeRaster(ShapeRaster&&) noexcept = default;
ShapeRaster& ShapeRaster::operator=(ShapeRaster&&) noexcept = default;

bool ShapeRaster::Paint(int count) {
    const int begin = next, end = std::min(rows, next + std::max(count, 1));
    next = end;
    if (begin >= end) return Done();
    if (painter) {
        painter->SetRows(begin, end);
        PaintIcon(*painter, shape);
        painter->FinishRows(image, begin, end);
        return Done();
    }
    const int width = image.width, height = image.height;
    const float halfW = width * 0.5f, halfH = height * 0.5f;
    const bool symmetric = MirrorsBothWays(shape);
    WhiteLayer layer(image);
    switch (shape) {
        case SpriteShape::Square: layer.Paint([](float, float) { return 1.0f; }, symmetric, begin, end); break;
        case SpriteShape::RoundedRect: {
            float radius = std::clamp(param, 0.0f, std::min(halfW, halfH));
            layer.PaintBox({halfW, halfH}, radius, EdgeCoverage, begin, end);
            break;
        }
        case SpriteShape::Shadow: {
            float blur = ShadowBlur(param);
            float spread = std::ceil(blur);
            Vec2 half{std::max(halfW - spread, 0.0f), std::max(halfH - spread, 0.0f)};
            float radius = std::clamp(param, 0.0f, std::min(half.x, half.y));
            layer.PaintBox(half, radius, [blur](float distance) { return ShadowCoverage(distance, blur); }, begin, end);
            break;
        }
        default: {
            // As SpritePainter::Fill over the whole raster: unit coordinates, one unit half the smaller side.
            float unit = std::min(width, height) * 0.5f;
            float edge = 1.0f - 0.5f / unit;
            float thickness = param > 0 ? param / unit : 0.2f;
            layer.Paint(
                [&](float x, float y) {
                    return std::clamp(0.5f - ShapeDistance(shape, Vec2{x / halfW, y / halfH}, edge, thickness) * unit, 0.0f, 1.0f);
                },
                symmetric, begin, end);
            break;
        }
    }
    return Done();
}

RasterImage ShapeRaster::Take() && {
    while (!Done()) Paint(rows);
    return std::move(image);
}

RasterImage RasteriseShape(SpriteShape shape, int width, int height, float param) {
    if (width <= 0 || height <= 0) return SpritePainter(width, height).Finish();
    return ShapeRaster(shape, width, height, param).Take();
}

NineSliceImage RasteriseNineSlice(SpriteShape shape, float radius) {
    radius = std::clamp(radius, 0.0f, 4096.0f);
    NineSliceImage result;
    bool shadow = shape == SpriteShape::Shadow;
    float blur = shadow ? ShadowBlur(radius) : 0.0f;
    result.spread = shadow ? static_cast<int>(std::ceil(blur)) : 0;
    // A shadow's corner reaches a full blur inwards too, so its middle pixel is at full strength.
    result.corner = static_cast<int>(std::ceil(radius)) + 2 * result.spread + 1;
    int size = result.corner * 2 + 1;
    float half = size * 0.5f - result.spread;
    result.image = WhiteLayer::Clear(size, size);
    WhiteLayer layer(result.image);
    if (shadow) layer.PaintBox({half, half}, radius, [blur](float distance) { return ShadowCoverage(distance, blur); }, 0, size);
    else layer.PaintBox({half, half}, radius, EdgeCoverage, 0, size);
    return result;
}

}  // namespace platform
