/*
 * Runs the cache with real fonts and a software renderer, and watches it mostly through its
 * counters. The rasterisation and font-opening counts show whether a call reused something or made
 * it again, which the returned sizes alone would not tell. Frames are simulated by calling
 * EndFrame, so ageing needs no clock. The fixture builds a fresh cache for each test, which lets
 * the expected counts start from zero.
 */
#include "platform/render/text_cache.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

// A software renderer over a plain surface: text needs no window.
class TextCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        surface = SDL_CreateRGBSurfaceWithFormat(0, 256, 256, 32, SDL_PIXELFORMAT_ARGB8888);
        ASSERT_NE(surface, nullptr);
        renderer = SDL_CreateSoftwareRenderer(surface);
        ASSERT_NE(renderer, nullptr);
        cache = std::make_unique<TextCache>(renderer);
        ASSERT_TRUE(cache->HasFont()) << "fonts are looked up in the source tree the build came from";
    }
    void TearDown() override {
        // The order is the reverse of SetUp: the cache destroys textures that belong to the
        // renderer, and the renderer draws into the surface. The null checks cover a SetUp that
        // stopped halfway.
        cache.reset();
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
    }

    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<TextCache> cache;
};

TEST_F(TextCacheTest, SameTextIsRasterisedOnceAndAChangeRasterisesAgain) {
    TextRequest request{"Score: 10", FontStyle::Regular, 32};
    const TextTexture* first = cache->Get(request);
    ASSERT_NE(first, nullptr);
    EXPECT_GT(first->width, 0);
    EXPECT_GT(first->height, 0);
    EXPECT_EQ(cache->RasterisationCount(), 1);
    for (int frame = 0; frame < 10; ++frame) {
        // The same pointer shows that the entry itself was found again, not an equal copy.
        EXPECT_EQ(cache->Get(request), first);
        cache->EndFrame();
    }
    EXPECT_EQ(cache->RasterisationCount(), 1);

    // The cases differ from the first request and from one another, so each must add one texture,
    // taking the count from 1 to 6. The last keeps the wrap width of 60 and changes the alignment
    // alone.
    struct Change {
        const char* what;
        TextRequest request;
    } changes[] = {
        {"text", {"Score: 11", FontStyle::Regular, 32}},
        {"font", {"Score: 10", FontStyle::Bold, 32}},
        {"size", {"Score: 10", FontStyle::Regular, 33}},
        {"wrap width", {"Score: 10", FontStyle::Regular, 32, 60}},
        {"alignment", {"Score: 10", FontStyle::Regular, 32, 60, TextAlign::Center}},
    };
    int expected = 1;
    for (const Change& c : changes) {
        EXPECT_NE(cache->Get(c.request), nullptr) << c.what;
        EXPECT_EQ(cache->RasterisationCount(), ++expected) << c.what;
    }
}

TEST_F(TextCacheTest, SizesFollowThePixelSizeAndWrapping) {
    SDL_Point small = cache->MeasureText({"Hello world", FontStyle::Regular, 20});
    SDL_Point large = cache->MeasureText({"Hello world", FontStyle::Regular, 40});
    EXPECT_EQ(cache->RasterisationCount(), 0);  // a single line is measured without rasterising
    // Twice the font size need not give exactly twice the extent after rounding to pixels, so one
    // and a half times is enough.
    EXPECT_GT(large.x, small.x * 3 / 2);
    EXPECT_GT(large.y, small.y * 3 / 2);
    const TextTexture* drawn = cache->Get({"Hello world", FontStyle::Regular, 40});
    ASSERT_NE(drawn, nullptr);
    EXPECT_EQ(drawn->width, large.x);
    EXPECT_EQ(drawn->height, large.y);

    // Slightly over half the width cannot hold the text on one line, so at least two lines are
    // expected, with 4 pixels of slack in the height.
    SDL_Point wrapped = cache->MeasureText({"Hello world", FontStyle::Regular, 40, large.x / 2 + 10});
    EXPECT_LE(wrapped.x, large.x / 2 + 10);
    EXPECT_GE(wrapped.y, large.y * 2 - 4);
    SDL_Point lines = cache->MeasureText({"one\ntwo\nthree", FontStyle::Bold, 30});
    EXPECT_GE(lines.y, cache->LineHeight(FontStyle::Bold, 30) * 3 - 4);
}

TEST_F(TextCacheTest, SizesUsedByTurnsMeasureAsEachAlone) {
    // Each size has a font of its own, and more sizes than stay open close the oldest: whatever the
    // order, a size measures as it does in a cache that never saw another.
    const int sizes[] = {12, 40, 12, 18, 40, 24, 30, 36, 44, 52, 60, 66, 72, 80, 12, 90, 40, 18};
    for (FontStyle style : {FontStyle::Regular, FontStyle::Bold}) {
        for (int size : sizes) {
            // Made and destroyed while the fixture's cache has faces open, so the test also relies
            // on the font backend staying up for the remaining cache.
            TextCache alone(renderer);
            TextRequest request{"Level 12 painted!", style, size};
            SDL_Point expected = alone.MeasureText(request);
            EXPECT_EQ(cache->MeasureText(request).x, expected.x) << size;
            EXPECT_EQ(cache->MeasureText(request).y, expected.y) << size;
            EXPECT_EQ(cache->LineHeight(style, size), alone.LineHeight(style, size)) << size;
        }
    }
}

// More sizes in use than stay open: the one a frame always shows (a running score) is the last one
// ever closed, so it is opened once however many others come and go.
TEST_F(TextCacheTest, ASizeUsedEveryFrameStaysOpenAmongManySizes) {
    const TextRequest score{"Score 120", FontStyle::Regular, 40};
    for (int frame = 0; frame < 40; ++frame) {
        // Taken before the score is measured, so the openings caused by the other sizes do not
        // count. Frame 0 is exempt because the score's size is first opened there.
        const int opened = cache->FontOpenCount();
        cache->MeasureText(score);
        if (frame > 0) {
            EXPECT_EQ(cache->FontOpenCount(), opened) << "reopened in frame " << frame;
        }
        // Three of twenty other sizes a frame.
        for (int k = 0; k < 3; ++k) cache->MeasureText({"Level", FontStyle::Regular, 50 + (frame * 3 + k) % 20});
        cache->EndFrame();
    }
    // One opening for the score and one for each of the twenty others make 21; anything above that
    // is a reopening.
    EXPECT_GT(cache->FontOpenCount(), 21) << "the other sizes were closed and opened again";
}

TEST_F(TextCacheTest, EmptyTextHasNothingToDraw) {
    EXPECT_EQ(cache->Get({"", FontStyle::Regular, 30}), nullptr);
    // A size of 0 is refused before the map or a font is touched, just like empty text.
    EXPECT_EQ(cache->Get({"x", FontStyle::Regular, 0}), nullptr);
    SDL_Point size = cache->MeasureText({"", FontStyle::Regular, 30});
    EXPECT_EQ(size.x, 0);
    EXPECT_EQ(cache->RasterisationCount(), 0);
}

TEST_F(TextCacheTest, TextUnusedForManyFramesIsReleasedAndMadeAgainWhenNeeded) {
    TextRequest kept{"kept", FontStyle::Regular, 24};
    TextRequest dropped{"dropped", FontStyle::Regular, 24};
    cache->Get(dropped);
    // The dropped text was last used in frame 0, so 400 frames take it well past its release,
    // while the kept one is stamped anew each time.
    for (int frame = 0; frame < 400; ++frame) {
        cache->Get(kept);
        cache->EndFrame();
    }
    EXPECT_EQ(cache->EntryCount(), 1u);
    EXPECT_EQ(cache->RasterisationCount(), 2);
    // Asking for a released text must make a third texture, not find a stale entry.
    EXPECT_NE(cache->Get(dropped), nullptr);
    EXPECT_EQ(cache->RasterisationCount(), 3);
}

TEST_F(TextCacheTest, NonAsciiTextRenders) {
    // Mixes UTF-8 characters of one, two and three bytes; the check is that a texture comes back,
    // not what it looks like.
    EXPECT_NE(cache->Get({"Größe – ½ ✓", FontStyle::Regular, 28}), nullptr);
}

}  // namespace
}  // namespace platform
