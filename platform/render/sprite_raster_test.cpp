/*
 * Checks the rasteriser's pictures, from loose facts about chosen pixels to exact hashes of whole
 * images. The shape tests look at alpha at a few points, at counts of soft or opaque pixels and at
 * distinct colours, which leaves room for small changes in a drawing. The bucket test works on
 * sizes alone and draws nothing. The last test pins the pixels exactly: it hashes a picture, then
 * has ShapeRaster paint the same one in bands, which must end at the same hash.
 */
#include "platform/render/sprite_raster.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

// Both bounds are exclusive. With 10 and 245 it counts pixels that are clearly neither empty nor
// full, which is how the tests see that an edge is anti-aliased.
int CountBetween(const RasterImage& image, int low, int high) {
    int n = 0;
    for (uint32_t p : image.pixels) {
        int a = static_cast<int>(p >> 24);
        if (a > low && a < high) ++n;
    }
    return n;
}

TEST(SpriteRaster, CircleIsOpaqueInsideClearOutsideAndSoftAtTheEdge) {
    RasterImage circle = RasteriseShape(SpriteShape::Circle, 64, 64, 0);
    ASSERT_EQ(circle.width, 64);
    ASSERT_EQ(circle.pixels.size(), 64u * 64u);
    EXPECT_EQ(circle.AlphaAt(32, 32), 255);
    EXPECT_EQ(circle.AlphaAt(0, 0), 0);
    EXPECT_EQ(circle.AlphaAt(63, 63), 0);
    // The circle touches the middle of each side, and its rim is anti-aliased.
    EXPECT_GT(circle.AlphaAt(0, 32), 40);
    // A hard-edged circle would count nothing here; the limit asks for more soft pixels than the
    // picture is wide.
    EXPECT_GT(CountBetween(circle, 10, 245), 64);
    // White everywhere, so a tint gives the colour.
    EXPECT_EQ(circle.At(32, 32) & 0xFFFFFF, 0xFFFFFFu);
    // Clear pixels must be white as well, since filtered scaling can mix their colour into the
    // rim.
    EXPECT_EQ(circle.At(0, 0) & 0xFFFFFF, 0xFFFFFFu);
}

TEST(SpriteRaster, RingAndNoughtAreHollow) {
    for (SpriteShape shape : {SpriteShape::Ring, SpriteShape::Nought}) {
        // A param of 0 does not mean an invisible ring: the test over all plain shapes passes 0
        // too and expects plenty of opaque pixels.
        RasterImage image = RasteriseShape(shape, 100, 100, 0);
        EXPECT_EQ(image.AlphaAt(50, 50), 0) << static_cast<int>(shape);
    }
    RasterImage thin = RasteriseShape(SpriteShape::Ring, 100, 100, 4);
    // The thickness of 4 counts inwards from the rim: in the middle column row 2 lies inside the
    // band, while row 10 is already in the hole.
    EXPECT_EQ(thin.AlphaAt(50, 2), 255);
    EXPECT_EQ(thin.AlphaAt(50, 10), 0);
}

TEST(SpriteRaster, EveryShapeDrawsSomethingAndKeepsItsCornersClear) {
    const SpriteShape shapes[] = {SpriteShape::Circle, SpriteShape::Ring,  SpriteShape::Cross,    SpriteShape::Nought,
                                  SpriteShape::Star,   SpriteShape::Arrow, SpriteShape::Heart,    SpriteShape::Gear,
                                  SpriteShape::Home,   SpriteShape::Play,  SpriteShape::Check,    SpriteShape::Pause,
                                  SpriteShape::Speaker, SpriteShape::SpeakerMuted, SpriteShape::Refresh};
    for (SpriteShape shape : shapes) {
        RasterImage image = RasteriseShape(shape, 96, 96, 0);
        int opaque = 0;
        for (uint32_t p : image.pixels) opaque += (p >> 24) == 255;
        // Of 96 x 96 = 9216 pixels, more than 460 and fewer than 8294 must be fully opaque, which
        // catches both an empty picture and a filled square.
        EXPECT_GT(opaque, 96 * 96 / 20) << static_cast<int>(shape);
        EXPECT_LT(opaque, 96 * 96 * 9 / 10) << static_cast<int>(shape);
        EXPECT_EQ(image.AlphaAt(0, 0), 0) << static_cast<int>(shape);
    }
}

TEST(SpriteRaster, IconsAreMultiColouredTiles) {
    for (SpriteShape icon : {SpriteShape::IconFourInARow, SpriteShape::IconTicTacToe, SpriteShape::IconCodeLock, SpriteShape::IconPaintMaze,
                             SpriteShape::IconFallingBall}) {
        ASSERT_TRUE(IsMultiColour(icon));
        RasterImage image = RasteriseShape(icon, 128, 128, 0);
        EXPECT_EQ(image.AlphaAt(0, 0), 0);
        EXPECT_EQ(image.AlphaAt(64, 64), 255);
        int colours = 0;
        uint32_t seen[8] = {};
        for (uint32_t p : image.pixels) {
            // Soft pixels are left out, so the tile's rim against the clear background adds no
            // colours.
            if ((p >> 24) != 255) continue;
            uint32_t rgb = p & 0xFFFFFF;
            bool known = false;
            for (int i = 0; i < colours; ++i) known = known || seen[i] == rgb;
            // Collecting stops at the eight entries of the array, which keeps the index in range;
            // three are enough for the test.
            if (!known && colours < 8) seen[colours++] = rgb;
        }
        EXPECT_GE(colours, 3) << static_cast<int>(icon);
    }
    EXPECT_FALSE(IsMultiColour(SpriteShape::Star));
}

TEST(SpriteRaster, RoundedRectNineSliceHasRoundCornersAndAStretchableMiddle) {
    NineSliceImage slices = RasteriseNineSlice(SpriteShape::RoundedRect, 10.0f);
    EXPECT_EQ(slices.spread, 0);
    EXPECT_EQ(slices.corner, 11);
    const RasterImage& image = slices.image;
    // Two corners of 11 around one middle pixel make 23, with the middle at index 11 and the far
    // corner starting at 12.
    ASSERT_EQ(image.width, 2 * slices.corner + 1);
    EXPECT_EQ(image.AlphaAt(0, 0), 0);
    EXPECT_EQ(image.AlphaAt(slices.corner, 0), 255);  // straight edges are crisp and full
    EXPECT_EQ(image.AlphaAt(0, slices.corner), 255);
    EXPECT_GT(CountBetween(image, 10, 245), 4);
    // The middle column is the same all the way along the straight part, so stretching it is exact.
    for (int y = 0; y < image.height; ++y) EXPECT_EQ(image.At(slices.corner, y), image.At(slices.corner + 1, y));
}

TEST(SpriteRaster, ShadowSpreadsSoftlyBeyondTheCaster) {
    // Radius 0 is a caster with sharp corners, which must still get a blur.
    for (float radius : {0.0f, 4.0f, 20.0f}) {
        SCOPED_TRACE(radius);
        NineSliceImage shadow = RasteriseNineSlice(SpriteShape::Shadow, radius);
        ASSERT_GT(shadow.spread, 0);
        const RasterImage& image = shadow.image;
        int middle = shadow.corner;
        // The middle pixel is stretched over the whole inside, so it must be at full strength.
        EXPECT_EQ(image.AlphaAt(middle, middle), 255);
        EXPECT_LT(image.AlphaAt(middle, 0), 8);
        // The picture is grown by the spread, so this row is where the caster's own edge lies. A
        // blur centred on the edge is near half strength there, about 128, hence the window from
        // 90 to 170.
        uint8_t atEdge = image.AlphaAt(middle, shadow.spread);
        EXPECT_GT(atEdge, 90);
        EXPECT_LT(atEdge, 170);
    }
}

TEST(SpriteRaster, WholeRoundedRectMatchesItsRadius) {
    // With the radius at half the height the short sides are half circles. The top is straight
    // between columns 20 and 60, so column 40 must be full from row 0.
    RasterImage image = RasteriseShape(SpriteShape::RoundedRect, 80, 40, 20);
    EXPECT_EQ(image.AlphaAt(0, 0), 0);
    EXPECT_EQ(image.AlphaAt(40, 0), 255);
    EXPECT_EQ(image.AlphaAt(40, 20), 255);
}

TEST(SpriteRaster, BucketSizesRoundUpInGrowingSteps) {
    // Sizes of zero or less give 0. A size already on a step stays, as 200 does, while 201 goes up
    // to 208.
    struct Case {
        float pixels;
        int bucket;
    } cases[] = {{0, 0}, {-3, 0}, {1, 4}, {4, 4}, {4.2f, 8}, {63, 64}, {65, 68}, {129, 136}, {200, 200}, {201, 208}, {1000, 1024}};
    for (const Case& c : cases) EXPECT_EQ(BucketSize(c.pixels), c.bucket) << c.pixels;
    // A shape growing through every size from 1 to 512 pixels needs only a handful of rasters.
    int distinct = 0, last = -1;
    for (int px = 1; px <= 512; ++px) {
        int b = BucketSize(static_cast<float>(px));
        EXPECT_GE(b, px);
        // The waste allowed is a sixteenth of the size plus 4: 129 may go up to 129 + 8 + 4 = 141,
        // and gets 136.
        EXPECT_LE(b, px + px / 16 + 4);
        if (b != last) ++distinct, last = b;
    }
    EXPECT_LT(distinct, 100);
}

// Folds whole 32-bit pixels in row order, xor then multiply, wrapping at 64 bits. The order
// matters because each step feeds the next; width and height are not mixed in.
uint64_t PixelHash(const RasterImage& image) {
    uint64_t hash = 1469598103934665603ull;
    for (uint32_t p : image.pixels) hash = (hash ^ p) * 1099511628211ull;
    return hash;
}

// Every pixel of the shapes, as a hash, at even and odd sizes: the rasteriser takes shortcuts
// (mirrored quarters, box rows filled from where they stop changing, no blending buffer, its own
// rounding) that must not change a picture. A shape drawn differently on purpose gets its new hash here.
TEST(SpriteRaster, ShapesKeepTheirExactPixels) {
    // Radii of 1000 go far beyond half the picture, and odd sizes give a mirrored shape a middle
    // row or column without a partner.
    struct Case {
        SpriteShape shape;
        int width, height;  // 0: the nine-slice raster
        float param;
        uint64_t hash;
    } cases[] = {
        {SpriteShape::Square, 4, 4, 0, 0x8d33928e28fb1033ull},
        {SpriteShape::RoundedRect, 80, 40, 20, 0xdb5d726041ad3d03ull},
        {SpriteShape::RoundedRect, 81, 37, 7.25f, 0x60e3535fc16f3ba0ull},
        {SpriteShape::Shadow, 464, 160, 48.75f, 0x8930921658743983ull},
        {SpriteShape::Shadow, 151, 152, 66.5f, 0x1e03cbacadbcae3bull},
        {SpriteShape::Shadow, 960, 321, 1000, 0x34fa8068f164c4c3ull},
        {SpriteShape::RoundedRect, 300, 101, 1000, 0x992a867e910b7157ull},
        {SpriteShape::RoundedRect, 101, 300, 0, 0x37c4593b8f0b7157ull},
        {SpriteShape::Circle, 64, 64, 0, 0xdb15046896d3b383ull},
        {SpriteShape::Circle, 45, 31, 0, 0x21205c0de91b0c5aull},
        {SpriteShape::Ring, 100, 100, 4, 0x81f384753cb19d33ull},
        {SpriteShape::Ring, 67, 67, 0, 0x4fe421c59bae5e2cull},
        {SpriteShape::Nought, 73, 72, 0, 0xab34fbf1d1f985dbull},
        {SpriteShape::Cross, 96, 96, 0, 0xa39bac3fb4b80f83ull},
        {SpriteShape::Star, 97, 96, 0, 0xd60eadfa75b16fa3ull},
        {SpriteShape::Refresh, 84, 84, 0, 0xe65fda38afba2eb3ull},
        {SpriteShape::IconFourInARow, 97, 96, 0, 0xa14d14a1d0dc30c3ull},
        {SpriteShape::IconTicTacToe, 64, 64, 0, 0x2c7e2027dcdb8cc0ull},
        {SpriteShape::IconCodeLock, 64, 64, 0, 0x3d9aef337ea1771full},
        {SpriteShape::IconPaintMaze, 64, 64, 0, 0xb0a67962746f7fa9ull},
        {SpriteShape::IconFallingBall, 64, 64, 0, 0x46d86f3edf6e1438ull},
        {SpriteShape::RoundedRect, 0, 0, 10, 0x83da25df0ec555a4ull},
        {SpriteShape::Shadow, 0, 0, 10, 0x5210d0b6df2ff414ull},
        {SpriteShape::RoundedRect, 0, 0, 81.25f, 0x87a440234ccc94c4ull},
        {SpriteShape::Shadow, 0, 0, 81.25f, 0x050d34751191a244ull},
    };
    for (const Case& c : cases) {
        // For a nine-slice case param is the corner radius, and the corner and spread values are
        // not part of the hash.
        RasterImage image = c.width ? RasteriseShape(c.shape, c.width, c.height, c.param) : RasteriseNineSlice(c.shape, c.param).image;
        EXPECT_EQ(PixelHash(image), c.hash) << static_cast<int>(c.shape) << " " << c.width << "x" << c.height << " " << c.param;
        if (!c.width) continue;
        // Painted in bands over several frames, a row at a time or a few, the picture is the same.
        for (int band : {1, 7}) {
            ShapeRaster raster(c.shape, c.width, c.height, c.param);
            // Starts at 1 because the call that returns true does not reach the loop body.
            int steps = 1;
            while (!raster.Paint(band)) ++steps;
            // The quotient rounds up: 40 rows in bands of 7 take (40 + 6) / 7 = 6 calls. Rows()
            // stands here instead of the height because a mirrored shape counts a row and its
            // mirror once.
            EXPECT_EQ(steps, (raster.Rows() + band - 1) / band);
            EXPECT_EQ(PixelHash(std::move(raster).Take()), c.hash) << static_cast<int>(c.shape) << " " << c.width << "x" << c.height << " in bands of " << band;
        }
    }
}

}  // namespace
}  // namespace platform
