/*
 * Checks Decide against a table of frame states, each made by altering one settled state. That
 * state alone gives Skip, so a row expecting another outcome must first break one of the four
 * conditions of the skip; this is why many rows set pictureChanged beside the flag they are about.
 * Decide is called directly, with no window or renderer.
 */
#include "platform/runtime/frame_decision.h"

#include <gtest/gtest.h>

#include <functional>

using namespace platform;

namespace {

// A window drawing only changes, its last frame drawn and marked, nothing new: the frame to change.
FrameState Settled() {
    // The defaults describe a first frame, with pictureChanged, windowDirty and resized all true,
    // so these are cleared here; frameRequested, texturesLimited and shaking are false already.
    FrameState s;
    s.drawOnlyChanges = true;
    s.pictureChanged = false;
    s.windowDirty = false;
    s.resized = false;
    s.drawnBefore = true;
    s.keepsPixels = true;
    s.marksValid = true;
    return s;
}

TEST(FrameDecision, EachCase) {
    struct Case {
        const char* what;
        std::function<void(FrameState&)> set;
        FrameDecision expected;
    };
    const Case cases[] = {
        {"nothing new", [](FrameState&) {}, FrameDecision::Skip},
        {"nothing new, every frame drawn", [](FrameState& s) { s.drawOnlyChanges = false; }, FrameDecision::Areas},
        {"a new picture", [](FrameState& s) { s.pictureChanged = true; }, FrameDecision::Areas},
        {"a layer asked", [](FrameState& s) { s.frameRequested = true; }, FrameDecision::Areas},
        {"uncovered", [](FrameState& s) { s.windowDirty = true; }, FrameDecision::Whole},
        {"resized", [](FrameState& s) { s.resized = true; s.pictureChanged = true; }, FrameDecision::Whole},
        {"shaking", [](FrameState& s) { s.shaking = true; s.pictureChanged = true; }, FrameDecision::Whole},
        {"marks of a shaken frame", [](FrameState& s) { s.marksValid = false; s.pictureChanged = true; }, FrameDecision::Whole},
        {"a window that loses its pixels", [](FrameState& s) { s.keepsPixels = false; s.pictureChanged = true; }, FrameDecision::Whole},
        {"textures limited", [](FrameState& s) { s.texturesLimited = true; s.pictureChanged = true; }, FrameDecision::MakeFirst},
        {"textures limited, nothing new", [](FrameState& s) { s.texturesLimited = true; }, FrameDecision::Skip},
        {"textures limited, resized", [](FrameState& s) { s.texturesLimited = true; s.resized = true; s.pictureChanged = true; },
         FrameDecision::Whole},
        {"textures limited, the first frame",
         [](FrameState& s) {
             // Back to the defaults: resized is true but drawnBefore false, so the exception for a
             // new size does not hold and the limit gives MakeFirst.
             s = FrameState{};
             s.texturesLimited = true;
         },
         FrameDecision::MakeFirst},
        {"the first frame", [](FrameState& s) { s = FrameState{}; }, FrameDecision::Whole},
    };
    for (const Case& c : cases) {
        // A new state for each row, so no change carries over to the next.
        FrameState state = Settled();
        c.set(state);
        EXPECT_EQ(Decide(state), c.expected) << c.what;
    }
}

}  // namespace
