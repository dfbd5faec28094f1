#pragma once

#include <vector>

// Chooses the pixel ratio the browser's canvas draws at: the screen's own while frames keep up, half
// a step lower at a time while they are slow (never below the floor, which keeps text crisp at arm's
// length), and back up once they are fast again for a while. A step up that turns out slow again
// makes the next one wait twice as long, so a machine on the edge does not swing up and down.
class PixelRatioGovernor {
public:
    static constexpr double kStep = 0.5;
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
