/*
 * Draws real frames through one shared window and checks chosen pixels against expected colours.
 * In a typical test BeginFrame lays the gradient, the draw calls go on top, Read copies the pixels
 * before EndFrame presents them, and Near compares single probes. The expected background is taken
 * from the last column of the probed row, so a test must leave that pixel undrawn. The renderer
 * and its caches live on from test to test, so SetUp restores the settings tests change, and
 * raster counts mean something only as differences.
 */
#include "platform/render/renderer.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "platform/render/window.h"

namespace platform {
namespace {

struct Rgb {
    int r, g, b;
};

Rgb Unpack(uint32_t argb) { return {static_cast<int>(argb >> 16 & 0xFF), static_cast<int>(argb >> 8 & 0xFF), static_cast<int>(argb & 0xFF)}; }

::testing::AssertionResult Near(uint32_t argb, uint32_t rgb, int tolerance = 6) {
    // Alpha is dropped on both sides, so a wanted colour can be written as 0xRRGGBB. The tolerance
    // holds for each channel by itself: with 6, a wanted green of 0x20 (32) accepts 26 to 38.
    Rgb a = Unpack(argb), b = Unpack(rgb);
    if (std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance) {
        return ::testing::AssertionSuccess();
    }
    char text[64];
    std::snprintf(text, sizeof text, "pixel %06X, wanted %06X", argb & 0xFFFFFF, rgb);
    return ::testing::AssertionFailure() << text;
}

constexpr uint32_t kRed = 0xFF2020;

// One offscreen window for every test here: opening SDL video once keeps the suite quick.
class RendererTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        window = new Window();
        ASSERT_TRUE(window->Open(true));
    }
    static void TearDownTestSuite() {
        delete window;
        window = nullptr;
    }
    // Tests resize the window, shake the picture and turn capturing on, and the next test would
    // inherit all of it. Turning capturing off also drops the kept frame. The clip rectangle is
    // not reset here: the test that sets one lifts it itself.
    void SetUp() override {
        ASSERT_NE(window, nullptr);
        window->SetSize(540, 960);
        Draw().SetShakeOffset(0, 0);
        Draw().SetCaptureFrames(false);
    }
    Renderer& Draw() { return window->GetRenderer(); }
    // Call it between BeginFrame and EndFrame: an accelerated target may lose its contents once
    // the frame is presented.
    FramePixels Read() {
        FramePixels pixels;
        EXPECT_TRUE(Draw().ReadPixels(pixels));
        return pixels;
    }
    // The background colour at this height of the window.
    uint32_t Background(const FramePixels& f, int y) { return f.At(f.width - 1, y) & 0xFFFFFF; }

    static Window* window;
};

Window* RendererTest::window = nullptr;

TEST_F(RendererTest, OpensAPortraitWindowAtTheDefaultSize) {
    EXPECT_EQ(window->PixelWidth(), 540);
    EXPECT_EQ(window->PixelHeight(), 960);
    EXPECT_STREQ(SDL_GetWindowTitle(window->Handle()), "Pastime");
    EXPECT_TRUE(SDL_GetWindowFlags(window->Handle()) & SDL_WINDOW_RESIZABLE);
    // 540 / 1080 and 960 / 1920 are both 0.5, so at this size the canvas fills the window exactly.
    EXPECT_FLOAT_EQ(Draw().CanvasScale(), 0.5f);
}

TEST_F(RendererTest, BackgroundIsAVerticalGradient) {
    Draw().BeginFrame();
    FramePixels f = Read();
    Draw().EndFrame();
    EXPECT_TRUE(Near(f.At(10, 0), 0x1B1F3B, 3));
    EXPECT_TRUE(Near(f.At(10, 959), 0x2A2F5E, 3));
    // Halfway down each channel is the mean of both ends: red runs from 27 to 42, so about 34
    // (0x22). The tolerance leaves room for the dither.
    EXPECT_TRUE(Near(f.At(10, 480), 0x22274C, 4));
}

// The gradient is dithered in cells of four pixels, laid across the window in strips: at any width
// every row repeats its cell without a seam, and an area drawn alone matches the whole frame there.
TEST_F(RendererTest, BackgroundDitherRunsUnbrokenAcrossTheWindowAndIntoAreas) {
    // 450 leaves 2 and 1283 leaves 3 when divided by four, so rows that end inside a cell are
    // tried as well as the even 540.
    for (int width : {450, 540, 1283}) {
        window->SetSize(width, 300);
        Draw().BeginFrame();
        FramePixels whole = Read();
        Draw().EndFrame();
        ASSERT_EQ(whole.width, width);
        int seams = 0;
        // Each pixel is compared with the one a cell to its left, so a strip laid out of step
        // shows up as differences along its edge.
        for (int y = 0; y < whole.height; ++y)
            for (int x = 4; x < whole.width; ++x) seams += whole.At(x, y) != whole.At(x - 4, y);
        EXPECT_EQ(seams, 0) << "width " << width;
        // The area is meant to cut through cells: at width 450 it starts at x 151 and y 37,
        // neither a multiple of four. A dither counted from the area's corner instead of the
        // window's would differ from the whole frame.
        const SDL_Rect area{width / 3 + 1, 37, width / 2 - 3, 101};
        Draw().BeginPartialFrame();
        Draw().BeginArea(area);
        Draw().EndFrame();
        // This second partial frame draws nothing. Since it clears nothing either, the read
        // returns what the area frame left behind.
        Draw().BeginPartialFrame();
        FramePixels part = Read();
        Draw().EndFrame();
        int differing = 0;
        for (int y = area.y; y < area.y + area.h; ++y)
            for (int x = area.x; x < area.x + area.w; ++x) differing += part.At(x, y) != whole.At(x, y);
        EXPECT_EQ(differing, 0) << "width " << width;
    }
}

TEST_F(RendererTest, FillsShowOnlyTheFilledPart) {
    // The rectangle spans 100 to 300 both ways, with its centre at 200, 200. A quarter filled from
    // the right therefore covers x 250 to 300: 280 is lit, 240 is not. Three tenths from the top
    // ends at y 160.
    const SDL_FRect rect{100, 100, 200, 200};
    struct Probe {
        float x, y;
        bool filled;
    };
    // In the fill, the second value is the filled share and the third the side it starts from: 0
    // is left, bottom or, for radial fills, top; 1 is right or top. Some probes test the shape
    // rather than the fill: 105, 105 lies outside the circle, and 101, 101 outside the rounded
    // corner.
    struct Case {
        const char* name;
        SpriteShape shape;
        FillSpec fill;
        std::vector<Probe> probes;
    } cases[] = {
        {"horizontal from the left", SpriteShape::Square, {FillType::Horizontal, 0.5f, 0}, {{150, 200, true}, {250, 200, false}}},
        {"horizontal from the right", SpriteShape::Square, {FillType::Horizontal, 0.25f, 1}, {{150, 200, false}, {280, 200, true}, {240, 200, false}}},
        {"vertical from the bottom", SpriteShape::Square, {FillType::Vertical, 0.5f, 0}, {{200, 150, false}, {200, 250, true}}},
        {"vertical from the top", SpriteShape::Square, {FillType::Vertical, 0.3f, 1}, {{200, 120, true}, {200, 200, false}}},
        {"radial quarter from the top, clockwise", SpriteShape::Square, {FillType::Radial360, 0.25f, 0},
         {{260, 140, true}, {140, 140, false}, {260, 260, false}, {140, 260, false}}},
        {"radial three quarters", SpriteShape::Square, {FillType::Radial360, 0.75f, 0},
         {{260, 140, true}, {260, 260, true}, {140, 260, true}, {140, 140, false}}},
        {"radial on a circle", SpriteShape::Circle, {FillType::Radial360, 0.5f, 0}, {{240, 200, true}, {160, 200, false}, {105, 105, false}}},
        {"horizontal on a rounded rectangle", SpriteShape::RoundedRect, {FillType::Horizontal, 0.5f, 0},
         {{120, 200, true}, {280, 200, false}, {101, 101, false}}},
        {"simple", SpriteShape::Square, {}, {{101, 101, true}, {298, 298, true}, {98, 200, false}, {302, 200, false}}},
        {"nothing filled", SpriteShape::Square, {FillType::Horizontal, 0.0f, 0}, {{200, 200, false}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Draw().BeginFrame();
        Draw().DrawSprite({c.shape, c.shape == SpriteShape::RoundedRect ? 30.0f : 0.0f}, rect, Color::FromHex(kRed), c.fill);
        FramePixels f = Read();
        Draw().EndFrame();
        for (const Probe& p : c.probes) {
            int x = static_cast<int>(p.x), y = static_cast<int>(p.y);
            // The gradient changes only downwards, so the last pixel of the same row gives the
            // colour an unfilled probe must show.
            EXPECT_TRUE(Near(f.At(x, y), p.filled ? kRed : Background(f, y))) << "at " << x << "," << y;
        }
    }
}

TEST_F(RendererTest, RoundedRectanglesHaveRoundCornersAtAnySize) {
    // The second rectangle starts and ends between whole pixels, and at 40 high it leaves only 4
    // pixels of straight side between its two 18 pixel corners.
    for (SDL_FRect rect : {SDL_FRect{50, 50, 400, 300}, SDL_FRect{60.5f, 70.25f, 90.5f, 40.0f}}) {
        Draw().BeginFrame();
        Draw().DrawSprite({SpriteShape::RoundedRect, 18}, rect, Color::FromHex(kRed));
        FramePixels f = Read();
        Draw().EndFrame();
        // One pixel in from the corner of the bounding box is still outside the arc. In the first
        // rectangle that pixel lies about 23 from the corner's centre, against a radius of 18.
        int left = static_cast<int>(rect.x) + 1, top = static_cast<int>(rect.y) + 1;
        int midX = static_cast<int>(rect.x + rect.w / 2), midY = static_cast<int>(rect.y + rect.h / 2);
        EXPECT_TRUE(Near(f.At(left, top), Background(f, top)));
        EXPECT_TRUE(Near(f.At(midX, midY), kRed));
        // Edge pixels may be only partly covered and blend with the background, hence the wide
        // tolerance here and on the top edge.
        EXPECT_TRUE(Near(f.At(left, midY), kRed, 40));
        EXPECT_TRUE(Near(f.At(midX, top), kRed, 40));
    }
}

TEST_F(RendererTest, ShadowDarkensSoftlyAroundTheCaster) {
    Draw().BeginFrame();
    Draw().DrawSprite({SpriteShape::Shadow, 20}, {100, 100, 200, 200}, Color(0, 0, 0, 1));
    FramePixels f = Read();
    Draw().EndFrame();
    auto brightness = [&](int x, int y) { Rgb c = Unpack(f.At(x, y)); return c.r + c.g + c.b; };
    // Taken from the row of the other probes, well to the right of the shadow, so the gradient
    // does not enter the comparison.
    int background = brightness(400, 200);
    EXPECT_LT(brightness(200, 200), 10);
    EXPECT_LT(brightness(100, 200), background - 20);  // at the caster's edge: half dark
    EXPECT_GT(brightness(100, 200), 10);
    EXPECT_LT(brightness(95, 200), background);  // beyond the edge: the blur
    EXPECT_TRUE(Near(f.At(60, 200), Background(f, 200)));
}

// A round button's shadow (radius half its side) is a soft disc.
TEST_F(RendererTest, ARoundCastersShadowIsRound) {
    Draw().BeginFrame();
    Draw().DrawSprite({SpriteShape::Shadow, 50}, {100, 100, 100, 100}, Color(0, 0, 0, 1));
    FramePixels f = Read();
    Draw().EndFrame();
    auto brightness = [&](int x, int y) { Rgb c = Unpack(f.At(x, y)); return c.r + c.g + c.b; };
    // Through the blur, as dark straight up from the centre as along the diagonal at the same distance
    // (a shadow squeezed square is darker on the diagonal).
    for (int d : {50, 60, 70}) {
        // Moving this far along both axes goes about d along the diagonal: for 60 the step is 42,
        // which lies 59.4 from the centre. The tolerance of 12, on the sum of three channels,
        // takes in that rounding and the slight gradient between the two rows.
        int step = static_cast<int>(std::lround(d * 0.70710678f));
        EXPECT_NEAR(brightness(150, 150 - d), brightness(150 - step, 150 - step), 12) << d;
    }
    EXPECT_LT(brightness(150, 150), 10);
}

TEST_F(RendererTest, RotationTurnsAboutTheCentre) {
    Draw().BeginFrame();
    // The 200 by 40 bar has its centre at 200, 200, so a quarter turn makes it cover x 180 to 220
    // and y 100 to 300. The first probe lies below the unturned bar; the second was inside it and
    // must now be bare.
    Draw().DrawSprite({SpriteShape::Square}, {100, 180, 200, 40}, Color::FromHex(kRed), {}, 90.0f);
    FramePixels f = Read();
    Draw().EndFrame();
    EXPECT_TRUE(Near(f.At(200, 280), kRed));
    EXPECT_TRUE(Near(f.At(120, 200), Background(f, 200)));
}

TEST_F(RendererTest, ShakeMovesEverythingButTheBackgroundAndClipLimitsDrawing) {
    Draw().BeginFrame();
    Draw().SetShakeOffset(30, 0);
    // The shake moves this square from x 100 to 150 over to 130 to 180, so 105 is left bare and
    // 175, beyond the unshaken edge, is red.
    Draw().FillRect({100, 100, 50, 50}, Color::FromHex(kRed));
    // Back to zero first, so that the clip and the second fill are probed exactly where they are
    // given.
    Draw().SetShakeOffset(0, 0);
    Draw().SetClipRect(SDL_FRect{300, 300, 50, 50});
    // The fill covers 250 to 450 but the clip lets through only 300 to 350. The probes at 270 and
    // 400 are inside the fill and outside the clip.
    Draw().FillRect({250, 250, 200, 200}, Color::FromHex(kRed));
    EXPECT_TRUE(Draw().ClipRect().has_value());
    Draw().SetClipRect(std::nullopt);
    FramePixels f = Read();
    Draw().EndFrame();
    EXPECT_TRUE(Near(f.At(105, 120), Background(f, 120)));
    EXPECT_TRUE(Near(f.At(175, 120), kRed));
    EXPECT_TRUE(Near(f.At(320, 320), kRed));
    EXPECT_TRUE(Near(f.At(270, 270), Background(f, 270)));
    EXPECT_TRUE(Near(f.At(400, 400), Background(f, 400)));
}

TEST_F(RendererTest, TintColoursWhiteShapesButIconsKeepTheirColours) {
    Draw().BeginFrame();
    Draw().DrawSprite({SpriteShape::Circle}, {0, 0, 100, 100}, Color::FromHex(0x4FC3F7));
    Draw().DrawSprite({SpriteShape::Circle}, {100, 0, 100, 100}, Color::FromHex(0x4FC3F7, 0.5f));
    Draw().DrawSprite({SpriteShape::IconFourInARow}, {200, 0, 200, 200}, Color(1, 1, 1, 1));
    FramePixels f = Read();
    Draw().EndFrame();
    EXPECT_TRUE(Near(f.At(50, 50), 0x4FC3F7));
    Rgb bg = Unpack(Background(f, 50));
    // At half opacity each channel is the mean of tint and background: a background red of 28
    // gives (79 + 28) / 2 = 53. Division binds tighter than the shift, so each channel is halved
    // before it moves into place and no bit spills into its neighbour.
    EXPECT_TRUE(Near(f.At(150, 50), static_cast<uint32_t>((0x4F + bg.r) / 2 << 16 | (0xC3 + bg.g) / 2 << 8 | (0xF7 + bg.b) / 2), 4));
    // A white tint multiplies by one, so the icon's own colour must come through.
    EXPECT_TRUE(Near(f.At(300, 100), 0x3D6CF0, 8));
}

TEST_F(RendererTest, ReferenceCanvasIsCentredInWideAndTallWindows) {
    // Both windows give a scale of 0.5 and so a canvas of 540 by 960. At 800 wide that leaves bars
    // of 130 on the left and right, so x 100 is outside and 140 inside; at 1200 high the bars are
    // 120 above and below, so y 100 is outside and 130 inside.
    struct Case {
        int width, height;
        int barX, barY;       // a pixel beside the reference canvas
        int insideX, insideY; // a pixel just inside the canvas
    } cases[] = {{800, 960, 100, 480, 140, 480}, {540, 1200, 270, 100, 270, 130}};
    for (const Case& c : cases) {
        window->SetSize(c.width, c.height);
        Draw().BeginFrame();
        // The probes are in output pixels, so they mean nothing unless BeginFrame has picked up
        // the new size.
        ASSERT_EQ(Draw().PixelWidth(), c.width);
        ASSERT_EQ(Draw().PixelHeight(), c.height);
        Draw().FillRect(Draw().CanvasRectToPixels(0, 0, 1080, 1920), Color::FromHex(kRed));
        FramePixels f = Read();
        Draw().EndFrame();
        EXPECT_TRUE(Near(f.At(c.barX, c.barY), Background(f, c.barY)));
        EXPECT_TRUE(Near(f.At(c.insideX, c.insideY), kRed));
        // The bars are equal on opposite sides, so the middle of the window is the middle of the
        // canvas whichever way y runs.
        SDL_FPoint centre = Draw().PixelToCanvas(c.width / 2.0f, c.height / 2.0f);
        EXPECT_NEAR(centre.x, 540, 0.01);
        EXPECT_NEAR(centre.y, 960, 0.01);
    }
}

TEST_F(RendererTest, DrawsText) {
    const TextTexture* text = Draw().Texts().Get({"Play", FontStyle::Bold, 40});
    ASSERT_NE(text, nullptr);
    Draw().BeginFrame();
    // The rectangle has the texture's own size, so the glyphs are copied without stretching, which
    // would blur their colour.
    Draw().DrawText(*text, {50, 50, static_cast<float>(text->width), static_cast<float>(text->height)}, Color::FromHex(0xFFD54F));
    FramePixels f = Read();
    Draw().EndFrame();
    // Counts the pixels that are almost the pure text colour. Glyph edges blend with the
    // background and mostly miss the tolerance, and the low threshold avoids depending on exact
    // letter shapes.
    int lit = 0;
    for (int y = 50; y < 50 + text->height; ++y) {
        for (int x = 50; x < 50 + text->width; ++x) lit += Near(f.At(x, y), 0xFFD54F, 10);
    }
    EXPECT_GT(lit, 50);
}

TEST_F(RendererTest, TrianglesAreDrawnInPixels) {
    const SDL_Color green{0x43, 0xD1, 0x7A, 255};
    // The right angle is at 100, 100 and the long side runs where x + y = 400. The probe at 130,
    // 130 is inside; 280, 280 is in the bounding box but past the long side, so a filled box would
    // fail.
    const SDL_Vertex tri[3] = {{{100, 100}, green, {0, 0}}, {{300, 100}, green, {0, 0}}, {{100, 300}, green, {0, 0}}};
    Draw().BeginFrame();
    Draw().DrawTriangles(tri, 3);
    FramePixels f = Read();
    Draw().EndFrame();
    EXPECT_TRUE(Near(f.At(130, 130), 0x43D17A));
    EXPECT_TRUE(Near(f.At(280, 280), Background(f, 280)));
}

TEST_F(RendererTest, ScreenshotWritesTheLastFrameAsPng) {
    // The tick count in the name keeps separate runs from sharing a folder.
    std::filesystem::path dir = std::filesystem::temp_directory_path() / ("pastime-render-" + std::to_string(SDL_GetTicks64()));
    std::filesystem::create_directories(dir);
    // Must be on before the frame ends, since a frame is kept only while capturing.
    Draw().SetCaptureFrames(true);
    Draw().BeginFrame();
    Draw().DrawSprite({SpriteShape::Circle}, {200, 400, 140, 140}, Color::FromHex(0xFF5C8A));
    Draw().EndFrame();
    ASSERT_FALSE(Draw().LastFrame().Empty());
    std::string path = (dir / "frame.png").string();
    // No frame is being drawn here, so the picture comes from the kept frame.
    ASSERT_TRUE(Draw().SaveScreenshot(path));

    SDL_Surface* loaded = IMG_Load(path.c_str());
    ASSERT_NE(loaded, nullptr);
    // The loader picks a pixel format to suit the file, while the lambda below reads whole 32-bit
    // ARGB words.
    SDL_Surface* image = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->w, 540);
    EXPECT_EQ(image->h, 960);
    // The pitch is in bytes and may include padding, so it is divided by 4 to step through rows of
    // 32-bit pixels.
    auto at = [&](int x, int y) { return static_cast<const uint32_t*>(image->pixels)[y * image->pitch / 4 + x]; };
    EXPECT_TRUE(Near(at(270, 470), 0xFF5C8A));
    EXPECT_TRUE(Near(at(5, 5), 0x1B1F3B, 3));
    // Near ignores alpha, so opacity is checked by itself.
    EXPECT_EQ(at(270, 470) >> 24, 255u);
    SDL_FreeSurface(image);

    // The folder was never created, so the write has to fail and be reported as false.
    EXPECT_FALSE(Draw().SaveScreenshot((dir / "missing-folder" / "frame.png").string()));
    std::filesystem::remove_all(dir);
}

TEST_F(RendererTest, ShapesAreRasterisedOncePerSize) {
    SpriteCache& cache = Draw().Sprites();
    Draw().BeginFrame();
    Draw().DrawSprite({SpriteShape::Star}, {0, 0, 101, 101}, Color());
    Draw().DrawSprite({SpriteShape::RoundedRect, 12}, {0, 0, 100, 100}, Color());
    // Taken after the first draws, because the shared cache may already hold some shapes from
    // earlier tests. From here on the count must not move.
    int after = cache.RasterisationCount();
    for (int frame = 0; frame < 3; ++frame) {
        Draw().DrawSprite({SpriteShape::Star}, {0, 0, 101, 101}, Color());
        Draw().DrawSprite({SpriteShape::Star}, {50, 50, 102, 102}, Color());  // same raster size
        Draw().DrawSprite({SpriteShape::RoundedRect, 12}, {0, 0, 300 + frame * 50.0f, 100}, Color());  // sliced: any size
    }
    Draw().EndFrame();
    EXPECT_EQ(cache.RasterisationCount(), after);
}

TEST_F(RendererTest, PngPicturesAreDrawnStretchedAndTinted) {
    std::filesystem::path path = std::filesystem::temp_directory_path() / ("pastime-picture-" + std::to_string(SDL_GetTicks64()) + ".png");
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(picture, nullptr);
    // One flat colour, so stretching 8 pixels to 100 cannot change what the probes see.
    SDL_FillRect(picture, nullptr, SDL_MapRGBA(picture->format, 0x43, 0xD1, 0x7A, 255));
    ASSERT_EQ(IMG_SavePNG(picture, path.string().c_str()), 0);
    SDL_FreeSurface(picture);

    Draw().BeginFrame();
    Draw().DrawSprite({SpriteShape::Square, 0, path.string()}, {100, 100, 100, 100}, Color(1, 1, 1, 1));
    // The tint multiplies each channel: red 0x43 stays, while green and blue become 0, giving
    // 0x430000.
    Draw().DrawSprite({SpriteShape::Square, 0, path.string()}, {300, 100, 100, 100}, Color(1, 0, 0, 1));
    FramePixels f = Read();
    Draw().EndFrame();
    EXPECT_TRUE(Near(f.At(150, 150), 0x43D17A));
    EXPECT_TRUE(Near(f.At(350, 150), 0x430000));
    std::filesystem::remove(path);
}

TEST_F(RendererTest, MissingPictureFileDrawsNothing) {
    Draw().BeginFrame();
    // The sprite also names a square shape and a red tint, so falling back to the shape would show
    // as red at the probe.
    Draw().DrawSprite({SpriteShape::Square, 0, "/nonexistent/picture.png"}, {0, 0, 100, 100}, Color::FromHex(kRed));
    FramePixels f = Read();
    Draw().EndFrame();
    EXPECT_TRUE(Near(f.At(50, 50), Background(f, 50)));
}

// A browser that lost its drawing context gets the renderer made again: the cached text, shapes and
// background were made on the old one and must be made anew, not drawn from freed textures.
TEST_F(RendererTest, ARendererMadeAgainDrawsTheSameFrame) {
    // The text is fetched anew inside each frame, because a pointer kept from before the rebuild
    // would refer to a texture that went with the old renderer.
    auto frame = [&] {
        Draw().BeginFrame();
        const TextTexture* text = Draw().Texts().Get({"Play", FontStyle::Bold, 40});
        EXPECT_NE(text, nullptr);
        // The lambda returns a value, so it cannot use ASSERT, which returns without one. The null
        // check keeps a failed lookup from being dereferenced.
        if (text) Draw().DrawText(*text, {50, 50, static_cast<float>(text->width), static_cast<float>(text->height)}, Color::FromHex(0xFFD54F));
        Draw().DrawSprite({SpriteShape::RoundedRect, 24}, {100, 200, 200, 120}, Color::FromHex(kRed));
        FramePixels f = Read();
        Draw().EndFrame();
        return f;
    };
    FramePixels before = frame();
    // Equal pixels alone would not prove that the textures were made again, so the counts before
    // the rebuild are kept for comparison.
    int shapes = Draw().Sprites().RasterisationCount(), texts = Draw().Texts().RasterisationCount();
    ASSERT_TRUE(window->RebuildRenderer());
    FramePixels after = frame();
    EXPECT_GT(Draw().Sprites().RasterisationCount(), shapes) << "the shape was drawn from the old renderer's texture";
    EXPECT_GT(Draw().Texts().RasterisationCount(), texts) << "the text was drawn from the old renderer's texture";
    ASSERT_EQ(after.width, before.width);
    ASSERT_EQ(after.height, before.height);
    // Compared without tolerance: the same drawing on a new renderer must match in every pixel,
    // dither included.
    EXPECT_EQ(after.argb, before.argb);
}

}  // namespace
}  // namespace platform
