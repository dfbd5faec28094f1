/*
 * Judges frame intervals by their median, so a few stray ones cannot change the ratio. Above the
 * floor a sliding window is tested at every counted frame; at the floor intervals are judged in
 * whole batches.
 */
#include "app/pixel_ratio_governor.h"

#include <algorithm>
#include <cmath>

namespace {
double MedianOfLast(const std::vector<double>& intervals, int count) {
    std::vector<double> last(intervals.end() - count, intervals.end());
    std::nth_element(last.begin(), last.begin() + count / 2, last.end());
    return last[static_cast<size_t>(count / 2)];
}
}  // namespace

// The floor is capped by the screen's ratio, so a 1.5 screen stays at 1.5; this reads device,
// which must stay declared first.
PixelRatioGovernor::PixelRatioGovernor(double deviceRatio, double floorRatio)
    : device(deviceRatio > 0 ? deviceRatio : 1.0), floor(std::min(floorRatio, device)), ratio(floor) {}

double PixelRatioGovernor::OnDrawnFrame(double intervalMs, bool madeTextures) {
    if (madeTextures || !(intervalMs > 0) || !std::isfinite(intervalMs)) return ratio;
    recent.push_back(intervalMs);
    const int count = static_cast<int>(recent.size());
    if (ratio > floor) {
        if (count >= kSlowFrames && MedianOfLast(recent, kSlowFrames) > kSlowMs) {
            fastNeeded = std::min(kLongestWait, fastNeeded * 2);
            ratio = floor;
            recent.clear();
        } else if (count >= kSlowFrames) {
            recent.erase(recent.begin());  // only the latest stretch is judged
        }
        return ratio;
    }
    // A batch that fails is dropped whole, so the next try needs fastNeeded new frames.
    if (count >= fastNeeded) {
        if (MedianOfLast(recent, count) < kFastMs) ratio = device;
        recent.clear();
    }
    return ratio;
}
