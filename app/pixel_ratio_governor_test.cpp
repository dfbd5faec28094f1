/*
 * Feeds the governor scripted runs of frame intervals and checks the ratio it ends at. Each case
 * gets a fresh governor with the default floor of 2, so runs build on each other only within their
 * case. Many counts sit right at a threshold: 59 fast frames leave the ratio alone, 60 raise it.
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
    bool madeTextures = false;
};

// Gives only the final ratio: a rise and fall within the runs goes unseen.
double Play(PixelRatioGovernor& governor, const std::vector<Stretch>& runs) {
    for (const Stretch& run : runs)
        for (int i = 0; i < run.frames; ++i) governor.OnDrawnFrame(run.intervalMs, run.madeTextures);
    return governor.Ratio();
}

TEST(PixelRatioGovernor, DropsToTheFloorOnSlowFramesAndReturnsWhenFast) {
    // About 12 and 60 frames a second, clearly beyond the 25 and 18 ms limits; the 21 ms cases
    // fall between them.
    constexpr double kSlow = 83, kFast = 16.7;
    // A drop needs 23 slow frames among the latest 45, where the median lies, so 20 slow ones
    // change nothing. The wait for a raise goes 60, 120, 240, 480, 960; the fifth drop in the
    // longest case keeps it at 960, so 960 more fast frames are enough to raise the ratio again.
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
        {"nor is a third of a second of them", 3, {{kFast, 60}, {kSlow, 20}, {kFast, 100}}, 3},
        {"most of a second of slow frames goes back to 2", 3, {{kFast, 60}, {kSlow, 45}}, 2},
        {"also long after the raise", 3, {{kFast, 60}, {kFast, 500}, {kSlow, 45}}, 2},
        {"and stays there while slow", 3, {{kFast, 60}, {kSlow, 400}}, 2},
        {"frames that made pictures or texts say nothing", 3, {{kFast, 60}, {kSlow, 400, true}}, 3},
        {"nor do they count towards a raise", 3, {{kFast, 59}, {kFast, 30, true}}, 2},
        {"a screen of 2.625 goes up to 2.625", 2.625, {{kFast, 60}}, 2.625},
        {"and down to 2", 2.625, {{kFast, 60}, {kSlow, 45}}, 2},
        {"a screen below 2 keeps its own", 1.5, {{kFast, 500}, {kSlow, 400}}, 1.5},
        {"after a drop the next raise waits twice as long", 3, {{kFast, 60}, {kSlow, 45}, {kFast, 119}}, 2},
        {"and comes after it", 3, {{kFast, 60}, {kSlow, 45}, {kFast, 120}}, 3},
        {"after a second drop four times", 3, {{kFast, 60}, {kSlow, 45}, {kFast, 120}, {kSlow, 45}, {kFast, 239}}, 2},
        {"the wait stops growing at 16 seconds", 3,
         {{kFast, 60}, {kSlow, 45}, {kFast, 120}, {kSlow, 45}, {kFast, 240}, {kSlow, 45}, {kFast, 480}, {kSlow, 45},
          {kFast, 960}, {kSlow, 45}, {kFast, 960}},
         3},
        {"middling frames hold the screen's ratio", 3, {{kFast, 60}, {21, 1000}}, 3},
        {"and hold 2", 3, {{21, 1000}}, 2},
        {"nonsense intervals are left out", 3, {{0, 50}, {-5, 50}, {NAN, 50}, {INFINITY, 50}}, 2},
    };
    for (const Case& c : cases) {
        PixelRatioGovernor governor(c.device);
        EXPECT_DOUBLE_EQ(Play(governor, c.runs), c.ratio) << c.what;
    }
}

}  // namespace
