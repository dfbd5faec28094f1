/*
 * Checks the two steps that decide which parts of a window to redraw: ChangedAreas compares two
 * lists of draws, and MergeAreas reduces the resulting boxes to a few. Both tests run tables of
 * cases and judge the result by the pixels it covers rather than by exact boxes, so the order and
 * grouping of the boxes may change freely.
 */
#include "platform/ui/frame_diff.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace platform;

// Only kA and kB overlap, in the square from 5,5 to 10,10; the other boxes lie apart, so a covered
// pixel can be traced to one draw.
const PixelBox kA{0, 0, 10, 10}, kB{5, 5, 20, 20}, kC{100, 100, 110, 120}, kD{200, 0, 210, 5};
const PixelBox kE{150, 40, 160, 50}, kF{40, 150, 50, 160};

// Uses the same half-open edges as PixelBox: x1 and y1 are already outside.
bool Covered(const std::vector<PixelBox>& areas, int x, int y) {
    for (const PixelBox& b : areas)
        if (x >= b.x0 && x < b.x1 && y >= b.y0 && y < b.y1) return true;
    return false;
}

// Every pixel of `must` lies in some area.
bool CoversAll(const std::vector<PixelBox>& areas, const std::vector<PixelBox>& must) {
    // An empty box has no pixels to visit and so counts as covered.
    for (const PixelBox& b : must)
        for (int y = b.y0; y < b.y1; ++y)
            for (int x = b.x0; x < b.x1; ++x)
                if (!Covered(areas, x, y)) return false;
    return true;
}

// For the draw that comes in between, key 3 is found one place later in the new list, so only kD
// is marked and matching resumes at key 3. In the swap, kB is marked from both lists while kA is
// matched, which is enough to cover the shared square.
TEST(ChangedAreas, MarkTheDrawsEitherFrameDoesNotRepeatInOrder) {
    struct Case {
        std::string name;
        std::vector<DrawMark> before, after;
        std::vector<PixelBox> changed;     // must be covered
        std::vector<std::pair<int, int>> untouched;  // pixels only unchanged draws cover: left alone
    };
    const Case cases[] = {
        {"the same frame", {{1, kA}, {2, kB}, {3, kC}}, {{1, kA}, {2, kB}, {3, kC}}, {}, {{1, 1}, {15, 15}, {105, 105}}},
        {"a draw shows something else in place", {{1, kA}, {2, kC}}, {{1, kA}, {9, kC}}, {kC}, {{1, 1}}},
        {"a draw moves: where it was and where it is", {{1, kA}, {2, kC}}, {{1, kA}, {2, kD}}, {kC, kD}, {{1, 1}}},
        {"a draw comes in between", {{1, kA}, {3, kC}}, {{1, kA}, {2, kD}, {3, kC}}, {kD}, {{1, 1}, {105, 105}}},
        {"three draws come in between", {{1, kA}, {3, kC}}, {{1, kA}, {4, kD}, {5, kE}, {6, kF}, {3, kC}}, {kD, kE, kF},
         {{1, 1}, {105, 105}}},
        {"a draw goes", {{1, kA}, {2, kD}, {3, kC}}, {{1, kA}, {3, kC}}, {kD}, {{1, 1}, {105, 105}}},
        // Overlapping draws that change places change the pixels they share.
        {"two overlapping draws swap", {{1, kA}, {2, kB}, {3, kC}}, {{2, kB}, {1, kA}, {3, kC}}, {PixelBox{5, 5, 10, 10}}, {{105, 105}}},
        {"everything new", {{1, kA}}, {{2, kC}, {3, kD}}, {kA, kC, kD}, {}},
        {"a first frame over an empty one", {}, {{1, kA}, {2, kC}}, {kA, kC}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<PixelBox> areas = ChangedAreas(c.before, c.after);
        EXPECT_TRUE(CoversAll(areas, c.changed));
        // Guards against marking too much: returning the whole window would pass the check above
        // but fail here.
        for (auto [x, y] : c.untouched) EXPECT_FALSE(Covered(areas, x, y)) << x << "," << y;
    }
}

// kA and kB overlap, so their join counts as no waste. Joining kA and kC would make a 110 by 120
// box of 13200 pixels around only 300 used ones, so they stay apart while the limit allows it.
TEST(ChangedAreas, AreDrawnAsFewBoxesHoldingEveryChangedPixel) {
    const PixelBox window{0, 0, 300, 300};
    struct Case {
        std::string name;
        std::vector<PixelBox> boxes;
        int limit;
        size_t atMost;
    };
    const Case cases[] = {
        {"overlapping boxes join", {kA, kB}, 8, 1},
        {"far boxes stay apart", {kA, kC, kD}, 8, 3},
        {"more than the limit join the nearest first", {kA, kC, kD, {250, 250, 260, 260}, {0, 280, 5, 290}}, 2, 2},
        {"boxes past the window are cut or dropped", {{-50, -50, 5, 5}, {400, 400, 410, 410}}, 8, 1},
        // Crossing bars: joined they waste most of the window, yet drawn apart their crossing would be
        // drawn twice.
        {"crossing boxes join however much they waste", {{100, 0, 110, 300}, {0, 100, 300, 110}, kD}, 8, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<PixelBox> merged = MergeAreas(c.boxes, window, c.limit);
        EXPECT_LE(merged.size(), c.atMost);
        std::vector<PixelBox> inside;
        // A box past the window becomes empty here, so dropping it is accepted.
        for (const PixelBox& b : c.boxes) inside.push_back(b.Intersect(window));
        EXPECT_TRUE(CoversAll(merged, inside));
        // Cutting a box to the window must change nothing, which proves it already lies inside.
        for (const PixelBox& b : merged) EXPECT_EQ(b.Intersect(window), b);
        // Overlapping results would have their shared pixels drawn twice.
        for (size_t a = 0; a < merged.size(); ++a)
            for (size_t b = a + 1; b < merged.size(); ++b) EXPECT_FALSE(merged[a].Meets(merged[b])) << "merged areas overlap";
    }
    // Far apart boxes keep the pixels between them out.
    std::vector<PixelBox> apart = MergeAreas({kA, kC}, window, 8);
    // This point lies inside the union of kA and kC but in neither box.
    EXPECT_FALSE(Covered(apart, 50, 50));
}

}  // namespace
