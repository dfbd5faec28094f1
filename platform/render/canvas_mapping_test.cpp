/*
 * Checks the canvas-to-window mapping over several window shapes, then for an empty window. Each
 * shape runs through the same checks: scale and margins first, then points and rectangles, the
 * visible area and a round trip. Tolerances absorb float rounding.
 */
#include "platform/render/canvas_mapping.h"

#include <gtest/gtest.h>

#include <cmath>

namespace platform {
namespace {

TEST(CanvasMapping, FitsTheReferenceWholeAndCentresItAndTheWindowShowsMoreCanvas) {
    struct Case {
        const char* name;
        int width, height;
        // The expected left and top margins in pixels. For 540 x 1200 the scale is 0.5, the canvas
        // is 960 pixels high, and (1200 - 960) / 2 = 120 is left above it.
        float scale, viewX, viewY;
    } cases[] = {
        {"exact portrait", 540, 960, 0.5f, 0.0f, 0.0f},
        {"high-DPI portrait", 1080, 1920, 1.0f, 0.0f, 0.0f},
        {"wide window, bars left and right", 1920, 1080, 0.5625f, (1920 - 607.5f) / 2, 0.0f},
        {"tall window, bars top and bottom", 540, 1200, 0.5f, 0.0f, 120.0f},
        {"slightly wide", 800, 960, 0.5f, 130.0f, 0.0f},
    };
    for (const Case& c : cases) {
        CanvasMapping map(c.width, c.height);
        SCOPED_TRACE(c.name);
        EXPECT_FLOAT_EQ(map.Scale(), c.scale);
        SDL_FRect view = map.Viewport();
        EXPECT_NEAR(view.x, c.viewX, 1e-3);
        EXPECT_NEAR(view.y, c.viewY, 1e-3);
        // Twice the margin plus the canvas size gives the window size only if the margins on both
        // sides are equal.
        EXPECT_NEAR(view.x * 2 + view.w, c.width, 1e-3);
        EXPECT_NEAR(view.y * 2 + view.h, c.height, 1e-3);

        // The canvas origin is the bottom-left corner of the viewport.
        SDL_FPoint origin = map.PointToPixels(0, 0);
        EXPECT_NEAR(origin.x, view.x, 1e-3);
        EXPECT_NEAR(origin.y, view.y + view.h, 1e-3);
        SDL_FRect whole = map.RectToPixels(0, 0, 1080, 1920);
        EXPECT_NEAR(whole.x, view.x, 1e-3);
        EXPECT_NEAR(whole.y, view.y, 1e-3);
        EXPECT_NEAR(whole.w, view.w, 1e-3);

        // A rectangle near the top of the canvas lands near the top of the window.
        SDL_FRect top = map.RectToPixels(100, 1800, 200, 100);
        // The rectangle's top edge is at 1800 + 100 = 1900, 20 units below the canvas top, so at
        // scale 0.5 it lies 10 pixels down.
        EXPECT_NEAR(top.y, view.y + 20 * c.scale, 1e-3);
        EXPECT_NEAR(top.h, 100 * c.scale, 1e-3);

        // The visible canvas is the whole window: the reference plus the spare room on both sides.
        SDL_FRect visible = map.VisibleCanvas();
        SDL_FPoint bottomLeft = map.PointToPixels(visible.x, visible.y);
        SDL_FPoint topRight = map.PointToPixels(visible.x + visible.w, visible.y + visible.h);
        EXPECT_NEAR(bottomLeft.x, 0, 1e-2);
        // Pixel y grows downwards, so the bottom edge is at the window's full height.
        EXPECT_NEAR(bottomLeft.y, c.height, 1e-2);
        EXPECT_NEAR(topRight.x, c.width, 1e-2);
        EXPECT_NEAR(topRight.y, 0, 1e-2);
        // For 800 x 960, visible x is -260 and the width 1600, so the middle is at 540.
        EXPECT_NEAR(visible.x + visible.w / 2, 540, 1e-2);  // the reference stays centred
        EXPECT_NEAR(visible.y + visible.h / 2, 960, 1e-2);
        // The axis that set the scale shows exactly its reference size; only the other may show
        // more.
        EXPECT_TRUE(std::fabs(visible.w - 1080) < 1e-2 || std::fabs(visible.h - 1920) < 1e-2);

        // Converting to pixels and back must return the same point, which ties the two directions
        // together.
        SDL_FPoint back = map.PixelToCanvas(map.PointToPixels(321, 1234).x, map.PointToPixels(321, 1234).y);
        EXPECT_NEAR(back.x, 321, 1e-2);
        EXPECT_NEAR(back.y, 1234, 1e-2);
    }
}

// The scale is zero here, so both functions that divide by it must take their fallback: the origin
// for a point, the reference size for the visible area.
TEST(CanvasMapping, AnEmptyWindowMapsToNothingWithoutDividingByZero) {
    CanvasMapping map(0, 0);
    EXPECT_EQ(map.Scale(), 0.0f);
    SDL_FPoint p = map.PixelToCanvas(10, 10);
    EXPECT_EQ(p.x, 0.0f);
    EXPECT_EQ(p.y, 0.0f);
    SDL_FRect visible = map.VisibleCanvas();
    EXPECT_EQ(visible.w, 1080.0f);
    EXPECT_EQ(visible.h, 1920.0f);
}

}  // namespace
}  // namespace platform
