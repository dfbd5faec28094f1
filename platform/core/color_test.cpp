/*
 * Checks colour parsing and printing, HSV conversion and the choice of readable colours, then the
 * ranges and repeatability of the random source. The contrast tests use tables of named cases, and
 * measure the result again with ContrastRatio instead of expecting exact shades.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/core/color.h"
#include "platform/core/random.h"

using namespace platform;

TEST(Colors, ParseAndFormat) {
    auto green = ParseHtmlColor("#00FF00");
    ASSERT_TRUE(green);
    EXPECT_EQ(ToHtmlStringRGB(*green), "00FF00");
    // The half channel rounds up to 128, which prints as 80.
    EXPECT_EQ(ToHtmlStringRGB(Color(1, 0.5f, 0)), "FF8000");
    EXPECT_EQ(ToHtmlStringRGB(*ParseHtmlColor("#a1b2c3")), "A1B2C3");
    // Most of these fail on length; "#00FG00" has a valid length and fails on the digit G.
    for (const char* bad : {"", "#", "00FF00", "#00FF0", "#00FG00", "#00FF00F"}) EXPECT_FALSE(ParseHtmlColor(bad)) << bad;
}

TEST(Colors, HsvStandardFormula) {
    struct Case {
        float h, s, v;
        Color expected;
    };
    // The hues 0, 1/3 and 2/3 give the pure primaries, and 1/12 lies halfway between red and
    // yellow. With saturation 0 the hue has no effect and the value alone sets the grey.
    for (auto c : {Case{0, 1, 1, {1, 0, 0}}, Case{1.0f / 3, 1, 1, {0, 1, 0}}, Case{2.0f / 3, 1, 1, {0, 0, 1}},
                   Case{0.5f, 1, 1, {0, 1, 1}}, Case{1.0f / 12, 1, 1, {1, 0.5f, 0}}, Case{0.3f, 0, 0.5f, {0.5f, 0.5f, 0.5f}}}) {
        Color got = Color::FromHSV(c.h, c.s, c.v);
        EXPECT_NEAR(got.r, c.expected.r, 1e-4);
        EXPECT_NEAR(got.g, c.expected.g, 1e-4);
        EXPECT_NEAR(got.b, c.expected.b, 1e-4);
    }
}

TEST(Colors, ReadableShadesReachTheContrastAndKeepGoodColours) {
    const Color white(1, 1, 1, 1), night = Color::FromHex(0x1B1F3B);
    EXPECT_NEAR(ContrastRatio(Color(0, 0, 0), white), 21.0f, 0.01f);
    EXPECT_NEAR(ContrastRatio(white, white), 1.0f, 0.001f);
    struct Case {
        const char* name;
        Color text, background;
        bool kept;
    } cases[] = {
        {"amber on white is darkened", Color::FromHex(0xFFD54F), white, false},
        {"pink on white is darkened", Color::FromHex(0xFF5C8A), white, false},
        {"dark text on white stays", Color::FromHex(0x222842), white, true},
        {"deep blue on the night background is lightened", Color::FromHex(0x2D5BD3), night, false},
        {"amber on the night background stays", Color::FromHex(0xFFD54F), night, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Color shown = ReadableOn(c.text, c.background);
        EXPECT_GE(ContrastRatio(shown, c.background), 4.5f);
        // A colour that already reads comes back unchanged, so exact comparison tells whether it
        // was kept.
        EXPECT_EQ(shown == c.text, c.kept);
    }

    // A faded text counts as it shows over the background: it gains opacity only as far as the ratio
    // needs and keeps its colour; one that cannot reach it even opaque is shaded, opaque.
    const Color drum = Color::FromHex(0x0E1230);
    Color faint = ReadableOn(white.WithAlpha(0.28f), drum);
    // With its alpha set aside the colour must still be pure white, which shows that only the
    // opacity changed.
    EXPECT_EQ(faint.WithAlpha(1), white);
    EXPECT_GT(faint.a, 0.28f);
    EXPECT_LT(faint.a, 0.6f);
    EXPECT_GE(ContrastRatio(Over(faint, drum), drum), 4.5f);
    // The search raises alpha by 0.72 / 50 = 0.0144 a step, so 0.03 less is about two steps back.
    // Missing the ratio there shows that the search stopped as soon as it could.
    EXPECT_LT(ContrastRatio(Over(faint.WithAlpha(faint.a - 0.03f), drum), drum), 4.5f);
    // Amber on white falls short even when opaque, as the table above shows, so this goes through
    // the opacity steps and on to shading.
    Color amber = ReadableOn(Color::FromHex(0xFFD54F, 0.5f), white);
    EXPECT_EQ(amber.a, 1.0f);
    EXPECT_GE(ContrastRatio(amber, white), 4.5f);
}

// A label on a fill is white where white reads on it, else the dark text; a translucent fill counts
// as it shows over what is beneath it.
TEST(Colors, LabelColourOnAFill) {
    const Color white(1, 1, 1, 1), dark = Color::FromHex(0x222842), night = Color::FromHex(0x1B1F3B);
    struct Case {
        const char* name;
        Color fill;
        Color expected;
    } cases[] = {
        {"pink", Color::FromHex(0xFF5C8A), dark},
        {"sky blue", Color::FromHex(0x4FC3F7), dark},
        {"amber", Color::FromHex(0xFFD54F), dark},
        {"red, just short for white", Color::FromHex(0xFF5252), dark},
        {"deep blue board", Color::FromHex(0x2D5BD3), white},
        {"night", night, white},
        {"faint white over the night", white.WithAlpha(0.25f), white},
        {"dense white over the night", white.WithAlpha(0.9f), dark},
    };
    // The night colour lies beneath every fill: white at 0.25 over it still shows dark and takes a
    // white label, while at 0.9 it shows nearly white and takes the dark one.
    for (const Case& c : cases) EXPECT_EQ(LabelColorOn(c.fill, dark, night), c.expected) << c.name;
}

TEST(RandomSource, RangesAndRepeatability) {
    Random random(7);
    std::set<int> seen;
    for (int i = 0; i < 1000; ++i) {
        int v = random.Range(0, 10);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 10);
        seen.insert(v);
        float f = random.Range(0.01f, 0.1f);
        ASSERT_GE(f, 0.01f);
        ASSERT_LE(f, 0.1f);
    }
    // A thousand draws should meet all ten values, so both 0 and 9 are reachable while 10 is
    // excluded.
    EXPECT_EQ(seen.size(), 10u);
    // An empty range yields its lower bound.
    EXPECT_EQ(random.Range(5, 5), 5);
    // Seeding again restarts the sequence, so the same first draw must follow.
    random.Seed(42);
    int a = random.Range(0, 1000000);
    random.Seed(42);
    EXPECT_EQ(random.Range(0, 1000000), a);
}
