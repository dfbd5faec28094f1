/*
 * Checks text layout against SDL_ttf itself, so SDL_ttf's output is the expected result and no
 * images or numbers are stored. The fixture starts the font library and loads two fonts into
 * memory for each test. From those bytes the tests open a font twice, once through the platform's
 * code and once through SDL_ttf, then compare pixels or metrics. Line breaking is also tested
 * alone, with a made-up width measure and fixed expected lines.
 */
#include "platform/render/text_layout.h"

#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cstdio>

#include "platform/render/font_face.h"
#include "platform/render/font_metrics.h"
#include "platform/render/text_cache.h"
#include "platform/resources/asset_path.h"

namespace platform {
namespace {

// Returns no bytes when the file can't be opened; SetUp turns that into a failure with a message.
std::vector<char> ReadFont(const char* name) {
    std::vector<char> bytes;
    std::FILE* in = std::fopen(FindAsset(name).c_str(), "rb");
    if (!in) return bytes;
    char chunk[4096];
    // A short read still appends just the n bytes it got, and a count of 0 ends the loop.
    for (size_t n; (n = std::fread(chunk, 1, sizeof chunk, in)) > 0;) bytes.insert(bytes.end(), chunk, chunk + n);
    std::fclose(in);
    return bytes;
}

// Every pixel's coverage, row by row: the colour is white throughout on both sides.
std::vector<uint8_t> Coverage(SDL_Surface* s) {
    std::vector<uint8_t> alpha;
    // Converting first gives both surfaces one pixel layout, with alpha in the top byte, whatever
    // format each was drawn in.
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    for (int y = 0; y < argb->h; ++y) {
        // The pitch counts bytes and can exceed four times the width, so the row is found by bytes
        // before it is read as pixels.
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb->pixels) + y * argb->pitch);
        for (int x = 0; x < argb->w; ++x) alpha.push_back(static_cast<uint8_t>(row[x] >> 24));
    }
    SDL_FreeSurface(argb);
    return alpha;
}

class TextLayoutTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(FontFace::Start(error)) << error;
        fonts[0] = ReadFont("fonts/DejaVuSans.ttf");
        fonts[1] = ReadFont("fonts/Comfortaa-Bold.ttf");
        ASSERT_FALSE(fonts[0].empty() || fonts[1].empty()) << "fonts are looked up in the source tree the build came from";
    }
    void TearDown() override { FontFace::Stop(); }
    // Must outlive every font opened from it: SDL_RWFromConstMem reads these bytes in place and
    // doesn't copy them.
    std::vector<char> fonts[2];
};

// The lines are broken and placed by our own rule over the face's measure, which the browser's text
// engine shares; drawn by SDL_ttf, they must come out pixel for pixel as SDL_ttf's own wrapped text.
TEST_F(TextLayoutTest, LinesComeOutAsSdlTtfWrapsThem) {
    // A wrap of 0 breaks at new lines only. The 5-pixel case is there for a width too narrow for
    // even one letter at size 40.
    struct Case {
        const char* text;
        int font, size, wrap;
        TextAlign align;
    } cases[] = {
        {"Tap a column to drop your disc. Four in a row wins!", 0, 20, 180, TextAlign::Left},
        {"Tap a column to drop your disc. Four in a row wins!", 1, 26, 240, TextAlign::Center},
        {"Tap a column to drop your disc. Four in a row wins!", 0, 18, 150, TextAlign::Right},
        {"Three lines\nof text\n\nafter an empty one", 1, 30, 0, TextAlign::Left},
        {"New lines\nand wrapping together in one long text", 0, 22, 140, TextAlign::Center},
        {"Unbreakablewordlongerthanthewidth then more", 0, 24, 120, TextAlign::Left},
        {"Short", 1, 28, 300, TextAlign::Left},
        {"Short", 1, 28, 300, TextAlign::Right},
        {"Ends with a new line\n", 0, 20, 0, TextAlign::Left},
        {"Größe – ½ ✓ and more words after", 0, 24, 130, TextAlign::Left},
        {"tabs\tand  double  spaces between words", 0, 20, 110, TextAlign::Left},
        {"A", 0, 40, 5, TextAlign::Left},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text + std::string(" wrap ") + std::to_string(c.wrap));
        std::string error;
        auto face = FontFace::Open(fonts[c.font], c.size, error);
        ASSERT_TRUE(face) << error;
        SDL_Surface* ours = DrawLines(*face, c.text, c.wrap, c.align);

        // The 1 passed to TTF_OpenFontRW hands it the stream, so closing the font also frees rw,
        // but not the bytes beneath.
        SDL_RWops* rw = SDL_RWFromConstMem(fonts[c.font].data(), static_cast<int>(fonts[c.font].size()));
        TTF_Font* font = TTF_OpenFontRW(rw, 1, c.size);
        ASSERT_NE(font, nullptr);
        TTF_SetFontWrappedAlign(font, c.align == TextAlign::Center  ? TTF_WRAPPED_ALIGN_CENTER
                                      : c.align == TextAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                                    : TTF_WRAPPED_ALIGN_LEFT);
        SDL_Surface* theirs = TTF_RenderUTF8_Blended_Wrapped(font, c.text, SDL_Color{255, 255, 255, 255}, static_cast<Uint32>(c.wrap));
        ASSERT_NE(ours, nullptr);
        ASSERT_NE(theirs, nullptr);
        EXPECT_EQ(ours->w, theirs->w);
        EXPECT_EQ(ours->h, theirs->h);
        // EXPECT_EQ doesn't stop the test, so this guard keeps the loop below from indexing b past
        // its end when the sizes differ.
        if (ours->w == theirs->w && ours->h == theirs->h) {
            const std::vector<uint8_t> a = Coverage(ours), b = Coverage(theirs);
            size_t differing = 0;
            for (size_t i = 0; i < a.size(); ++i) differing += a[i] != b[i];
            EXPECT_EQ(differing, 0u) << "pixels of " << a.size();
        }
        SDL_FreeSurface(ours);
        SDL_FreeSurface(theirs);
        TTF_CloseFont(font);
    }
}

TEST_F(TextLayoutTest, BreaksAfterTheLastSpaceThatFitsOrInsideAWordThatDoesNot) {
    // One pixel a byte: the breaking alone, without a font.
    auto width = [](const std::string& s) { return static_cast<int>(s.size()); };
    // At 8, "aaa bbb " fits whole and keeps its space. At 7, "aaa bbb" would fit but ends inside
    // the text before its space, so the cut falls back to "aaa " and leaves "bbb ccc", exactly 7.
    // An empty line between two new lines is kept, while a new line at the end adds none.
    struct Case {
        const char* text;
        int wrap;
        std::vector<std::string> lines;
    } cases[] = {
        {"aaa bbb ccc", 8, {"aaa bbb ", "ccc"}},
        {"aaa bbb ccc", 7, {"aaa ", "bbb ccc"}},
        {"abcdefghij", 4, {"abcd", "efgh", "ij"}},
        {"ab\ncd ef", 0, {"ab", "cd ef"}},
        {"ab\n\ncd", 10, {"ab", "", "cd"}},
        {"ab\n", 10, {"ab"}},
        {"x", 0, {"x"}},
    };
    for (const Case& c : cases) EXPECT_EQ(WrapLines(c.text, c.wrap, width), c.lines) << c.text << " at " << c.wrap;
}

// The browser draws at the baseline and line skip read from the font file: they must be SDL_ttf's.
TEST_F(TextLayoutTest, FontMetricsReadFromTheFileAreSdlTtfs) {
    for (int f = 0; f < 2; ++f) {
        // Steps through 23 sizes, 6, 13 and so on up to 160, so that scaling and rounding are
        // compared at many sizes.
        for (int size = 6; size <= 160; size += 7) {
            SDL_RWops* rw = SDL_RWFromConstMem(fonts[f].data(), static_cast<int>(fonts[f].size()));
            TTF_Font* font = TTF_OpenFontRW(rw, 1, size);
            ASSERT_NE(font, nullptr);
            std::optional<FontMetrics> read = ReadFontMetrics(fonts[f], size);
            ASSERT_TRUE(read);
            EXPECT_EQ(read->ascent, TTF_FontAscent(font)) << f << " at " << size;
            EXPECT_EQ(read->descent, TTF_FontDescent(font)) << f << " at " << size;
            EXPECT_EQ(read->height, TTF_FontHeight(font)) << f << " at " << size;
            EXPECT_EQ(read->lineSkip, TTF_FontLineSkip(font)) << f << " at " << size;
            TTF_CloseFont(font);
        }
    }
    // Forty bytes keep a real font's opening but break off inside its table directory: 12 bytes of
    // header, one 16-byte record and part of the next. Such a font must be refused, like empty
    // input and 300 bytes of filler.
    std::vector<char> cut(fonts[0].begin(), fonts[0].begin() + 40);
    for (const std::vector<char>& notAFont : {std::vector<char>{}, std::vector<char>(300, 'x'), cut})
        EXPECT_FALSE(ReadFontMetrics(notAFont, 20));
}

}  // namespace
}  // namespace platform
