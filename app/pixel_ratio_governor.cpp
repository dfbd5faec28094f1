/*
 * Switches the ratio between floor and device by the median of recent frame intervals: slowness is
 * sought in the last 20 frames, speed in whole blocks of fastNeeded. Each switch empties recent,
 * so frames drawn at the old ratio do not count for the new.
 */
#include "app/pixel_ratio_governor.h"

#include <algorithm>
#include <cmath>

// A device ratio of 1.5 pulls the floor down to 1.5, so the ratio never moves.
PixelRatioGovernor::PixelRatioGovernor(double deviceRatio, double floorRatio)
    : device(deviceRatio > 0 ? deviceRatio : 1.0), floor(std::min(floorRatio, device)), ratio(floor) {}

double PixelRatioGovernor::Median() const {
    std::vector<double> sorted = recent;
    std::nth_element(sorted.begin(), sorted.begin() + static_cast<long>(sorted.size() / 2), sorted.end());
    return sorted[sorted.size() / 2];
}

double PixelRatioGovernor::OnDrawnFrame(double intervalMs) {
    if (!(intervalMs > 0) || !std::isfinite(intervalMs)) return ratio;
    recent.push_back(intervalMs);
    // The slow test looks at the last few frames only, so a slow scene is met within a third of a second.
    if (ratio > floor && static_cast<int>(recent.size()) >= kSlowFrames) {
        std::vector<double> last(recent.end() - kSlowFrames, recent.end());
        std::nth_element(last.begin(), last.begin() + kSlowFrames / 2, last.end());
        // Entry 10 of the 20 is slow only when at least 10 frames are, so 9 change nothing.
        if (last[kSlowFrames / 2] > kSlowMs) {
            // A raise that fell back before a full block had passed doubles the wait: 60, 120, up
            // to 960.
            if (justRaised) fastNeeded = std::min(kLongestWait, fastNeeded * 2);
            justRaised = false;
            ratio = floor;
            recent.clear();
            return ratio;
        }
    }
    if (static_cast<int>(recent.size()) >= fastNeeded) {
        if (ratio < device && Median() < kFastMs) {
            ratio = device;
            justRaised = true;
        } else {
            justRaised = false;  // the raise held
        }
        recent.clear();
    }
    return ratio;
}
