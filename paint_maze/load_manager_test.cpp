/*
 * Checks the scaling of raw load progress and the percentage text made from it.
 */
#include <gtest/gtest.h>

#include "paint_maze/load_manager.h"

namespace {

TEST(LoadProgress, RawProgressOver0Point9FillsTheBarAndTruncatesThePercent) {
    struct Case {
        float raw;
        float shown;
        const char* text;
    };
    const Case cases[] = {{0, 0, "0%"}, {0.3f, 1.0f / 3, "33%"}, {0.45f, 0.5f, "50%"}, {0.9f, 1, "100%"}, {1, 1, "100%"}};
    for (const Case& c : cases) {
        // The computed value, not the tabled one, goes on to PercentText, so the division's
        // rounding error is tested too: 0.45 must not read 49%.
        const float shown = LoadManager::ShownProgress(c.raw);
        EXPECT_NEAR(shown, c.shown, 1e-5f) << c.raw;
        EXPECT_EQ(LoadManager::PercentText(shown), c.text) << c.raw;
    }
}

}  // namespace
