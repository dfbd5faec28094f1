#include <gtest/gtest.h>

#include <set>

#include "platform/core/color.h"
#include "platform/core/random.h"

using namespace platform;

TEST(Colors, ParseAndFormat) {
    auto green = ParseHtmlColor("#00FF00");
    ASSERT_TRUE(green);
    EXPECT_EQ(ToHtmlStringRGB(*green), "00FF00");
    EXPECT_EQ(ToHtmlStringRGB(Color(1, 0.5f, 0)), "FF8000");
    EXPECT_EQ(ToHtmlStringRGB(*ParseHtmlColor("#a1b2c3")), "A1B2C3");
    for (const char* bad : {"", "#", "00FF00", "#00FF0", "#00FG00", "#00FF00F"}) EXPECT_FALSE(ParseHtmlColor(bad)) << bad;
}

TEST(Colors, HsvStandardFormula) {
    struct Case {
        float h, s, v;
        Color expected;
    };
    for (auto c : {Case{0, 1, 1, {1, 0, 0}}, Case{1.0f / 3, 1, 1, {0, 1, 0}}, Case{2.0f / 3, 1, 1, {0, 0, 1}},
                   Case{0.5f, 1, 1, {0, 1, 1}}, Case{1.0f / 12, 1, 1, {1, 0.5f, 0}}, Case{0.3f, 0, 0.5f, {0.5f, 0.5f, 0.5f}}}) {
        Color got = Color::FromHSV(c.h, c.s, c.v);
        EXPECT_NEAR(got.r, c.expected.r, 1e-4);
        EXPECT_NEAR(got.g, c.expected.g, 1e-4);
        EXPECT_NEAR(got.b, c.expected.b, 1e-4);
    }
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
    EXPECT_EQ(seen.size(), 10u);
    EXPECT_EQ(random.Range(5, 5), 5);
    random.Seed(42);
    int a = random.Range(0, 1000000);
    random.Seed(42);
    EXPECT_EQ(random.Range(0, 1000000), a);
}
