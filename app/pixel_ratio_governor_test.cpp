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

TEST(PixelRatioGovernor, StepsDownOnSlowFramesToTheFloorAndBackUpWhenFast) {
    constexpr double kSlow = 83, kFast = 16.7;
    struct Case {
        const char* what;
        double device;
        std::vector<Stretch> runs;
        double ratio;
    } cases[] = {
        {"fast frames keep the screen's ratio", 3, {{kFast, 500}}, 3},
        {"one slow stretch is half a step", 3, {{kSlow, 20}}, 2.5},
        {"a few slow frames among fast ones are not slow", 3, {{kFast, 11}, {kSlow, 9}, {kFast, 40}}, 3},
        {"slow for long stops at 2", 3, {{kSlow, 400}}, 2},
        {"a screen below 2 is never lowered", 1.5, {{kSlow, 400}}, 1.5},
        {"half steps from 2.75 stop at 2, not 1.75", 2.75, {{kSlow, 400}}, 2},
        {"and climb back to 2.75, not 3", 2.75, {{kSlow, 400}, {kFast, 2000}}, 2.75},
        {"fast again climbs back", 3, {{kSlow, 40}, {kFast, 60}}, 2.5},
        {"and on to the screen's ratio, no further", 3, {{kSlow, 40}, {kFast, 1000}}, 3},
        {"a raise that turns slow falls back", 3, {{kSlow, 40}, {kFast, 60}, {kSlow, 20}}, 2},
        {"then the next raise waits twice as long", 3, {{kSlow, 40}, {kFast, 60}, {kSlow, 20}, {kFast, 119}}, 2},
        {"and comes after it", 3, {{kSlow, 40}, {kFast, 60}, {kSlow, 20}, {kFast, 120}}, 2.5},
        {"middling frames hold the ratio", 3, {{kSlow, 20}, {21, 1000}}, 2.5},
        {"nonsense intervals are left out", 3, {{0, 50}, {-5, 50}, {NAN, 50}, {INFINITY, 50}}, 3},
    };
    for (const Case& c : cases) {
        PixelRatioGovernor governor(c.device);
        EXPECT_DOUBLE_EQ(Play(governor, c.runs), c.ratio) << c.what;
    }
}

}  // namespace
