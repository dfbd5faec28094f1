#pragma once

#include <vector>

// Chooses the pixel ratio the browser's canvas draws at: the floor (which keeps text crisp at arm's
// length) at the start and while frames are slow, the screen's own once they are fast for a while, so
// a slow phone never pays for its first frames at full resolution. Each change rasterises every picture and text again at the new size, so
// it goes in one step each way rather than by degrees. A raise that turns out slow again makes the
// next one wait twice as long, so a machine on the edge does not swing up and down.
class PixelRatioGovernor {
public:
    static constexpr double kSlowMs = 25;  // slower than 40 frames a second
    static constexpr double kFastMs = 18;  // about 55 frames a second or better
    static constexpr int kSlowFrames = 20;
    static constexpr int kFastFrames = 60;
    static constexpr int kLongestWait = 16 * kFastFrames;

    explicit PixelRatioGovernor(double deviceRatio, double floorRatio = 2.0);

    // One interval between two frames that both drew, in milliseconds; answers the ratio to draw at.
    double OnDrawnFrame(double intervalMs);
    double Ratio() const { return ratio; }

private:
    double Median() const;

    double device;
    double floor;
    double ratio;
    std::vector<double> recent;
    int fastNeeded = kFastFrames;
    bool justRaised = false;
};
