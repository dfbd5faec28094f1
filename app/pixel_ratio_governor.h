#pragma once

#include <vector>

// Chooses the pixel ratio the browser's canvas draws at: the floor (which keeps text crisp at arm's
// length) at the start and while frames are slow, the screen's own once they are fast for a while, so
// a slow phone never pays for its first frames at full resolution. Each change makes every picture and
// text again at the new size, so it goes in one step each way rather than by degrees, and it settles:
// - a frame that made new pictures or texts (a scene opening, a card coming up) is slow for its own
//   reasons and says nothing about the ratio, so its interval is left out;
// - the slow test takes most of a second of frames, so a short stutter does not drop the ratio;
// - every drop makes the next raise wait twice as long, so a machine on the edge ends at the floor
//   after a few changes instead of swinging up and down all session.
class PixelRatioGovernor {
public:
    static constexpr double kSlowMs = 25;  // slower than 40 frames a second
    static constexpr double kFastMs = 18;  // about 55 frames a second or better
    static constexpr int kSlowFrames = 45;
    static constexpr int kFastFrames = 60;
    static constexpr int kLongestWait = 16 * kFastFrames;

    explicit PixelRatioGovernor(double deviceRatio, double floorRatio = 2.0);

    // One interval between two frames that both drew, in milliseconds, and whether the frame it ends
    // after made new pictures or texts; answers the ratio to draw at.
    double OnDrawnFrame(double intervalMs, bool madeTextures = false);
    double Ratio() const { return ratio; }

private:
    double device;
    double floor;
    double ratio;
    std::vector<double> recent;
    int fastNeeded = kFastFrames;
};
