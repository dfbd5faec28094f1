/*
 * Plays stretches of equal frame intervals into a PixelRatioGovernor and compares the ratio it
 * ends on with the one expected. Only the end of each case is checked, so the moment of a switch
 * is pinned by pairs of cases, such as 59 fast frames and 60.
 */
#include "app/pixel_ratio_governor.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

struct Stretch {
    double intervalMs;
    int frames;
};

double Play(PixelRatioGovernor& governor, const std::vector<Stretch>& runs) {
    for (const Stretch& run : runs)
        for (int i = 0; i < run.frames; ++i) governor.OnDrawnFrame(run.intervalMs);
    return governor.Ratio();
}

TEST(PixelRatioGovernor, DropsToTheFloorOnSlowFramesAndReturnsWhenFast) {
    // 83 is above kSlowMs and 16.7 below kFastMs; the 21 used further down lies between them and
    // triggers neither switch.
    constexpr double kSlow = 83, kFast = 16.7;
    // In the case of a raise that held, 120 fast frames raise the ratio at 60 and fill a second
    // block at 120, so the drop after 20 slow frames leaves the wait at 60.
    struct Case {
        const char* what;
        double device;
        std::vector<Stretch> runs;
        double ratio;
    } cases[] = {
        {"it starts at 2", 3, {}, 2},
        {"not before a second of fast frames", 3, {{kFast, 59}}, 2},
        {"fast frames reach the screen's ratio", 3, {{kFast, 60}}, 3},
        {"and keep it", 3, {{kFast, 500}}, 3},
        {"a few slow frames among fast ones are not slow", 3, {{kFast, 60}, {kFast, 11}, {kSlow, 9}, {kFast, 40}}, 3},
        {"slow frames at the screen's ratio go back to 2", 3, {{kFast, 60}, {kSlow, 20}}, 2},
        {"and stay there while slow", 3, {{kFast, 60}, {kSlow, 400}}, 2},
        {"a screen of 2.625 goes up to 2.625", 2.625, {{kFast, 60}}, 2.625},
        {"and down to 2", 2.625, {{kFast, 60}, {kSlow, 20}}, 2},
        {"a screen below 2 keeps its own", 1.5, {{kFast, 500}, {kSlow, 400}}, 1.5},
        {"after a raise that turned slow the next waits twice as long", 3, {{kFast, 60}, {kSlow, 20}, {kFast, 119}}, 2},
        {"and comes after it", 3, {{kFast, 60}, {kSlow, 20}, {kFast, 120}}, 3},
        {"a raise that held keeps the wait", 3, {{kFast, 120}, {kSlow, 20}, {kFast, 60}}, 3},
        {"middling frames hold the screen's ratio", 3, {{kFast, 60}, {21, 1000}}, 3},
        {"and hold 2", 3, {{21, 1000}}, 2},
        {"nonsense intervals are left out", 3, {{0, 50}, {-5, 50}, {NAN, 50}, {INFINITY, 50}}, 2},
    };
    for (const Case& c : cases) {
        // Each case needs a new governor, since a doubled wait would carry over.
        PixelRatioGovernor governor(c.device);
        EXPECT_DOUBLE_EQ(Play(governor, c.runs), c.ratio) << c.what;
    }
}

}  // namespace
