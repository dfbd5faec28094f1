#include "platform/runtime/frame_decision.h"

namespace platform {

FrameDecision Decide(const FrameState& s) {
    if (s.drawOnlyChanges && !s.pictureChanged && !s.windowDirty && !s.frameRequested) return FrameDecision::Skip;
    // Everything a frame shows is made first; a frame at a new size shows nothing of the last one, so it
    // is drawn now however long making takes (the very first frame waits for its pictures like any other).
    if (s.texturesLimited && !(s.resized && s.drawnBefore)) return FrameDecision::MakeFirst;
    // Only where the window still shows the last frame unmoved can parts of it stay.
    if (!s.keepsPixels || !s.marksValid || s.windowDirty || s.shaking || s.resized) return FrameDecision::Whole;
    return FrameDecision::Areas;
}

bool AreasCostMoreThanWhole(long long areaPixels, long long windowPixels) { return areaPixels * 10 > windowPixels * 7; }

}  // namespace platform
