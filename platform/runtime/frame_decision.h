#pragma once

namespace platform {

// What is known of a frame before it is drawn, all the window's drawing turns on.
struct FrameState {
    bool drawOnlyChanges = false;  // an interactive window: frames that show nothing new are left undrawn
    bool pictureChanged = true;    // its signature differs from the last drawn frame's
    bool windowDirty = true;       // resized, uncovered or left with gaps: drawn whatever it shows
    bool frameRequested = false;   // a layer asked for it (moving bodies, live particles)
    bool resized = true;           // a size the last drawn frame was not drawn at
    bool drawnBefore = false;      // some frame was drawn already
    bool texturesLimited = false;  // the time a frame may spend making new textures is limited, not lifted
    bool keepsPixels = false;      // changed areas only, on a window that keeps its pixels between frames
    bool marksValid = false;       // the last frame's marks describe what the window shows
    bool shaking = false;          // the frame is shaken, so nothing of the last one stays in place
};

enum class FrameDecision {
    Skip,       // nothing to draw: the window shows this frame already
    MakeFirst,  // make what it shows within the frame's time, then decide again; left undrawn if not all were made
    Whole,      // draw the whole window
    Areas,      // draw the areas whose draws changed
};

// The one place a frame's drawing is decided.
FrameDecision Decide(const FrameState& state);

// A frame drawn area by area costs more than a whole one once its areas cover most of the window.
bool AreasCostMoreThanWhole(long long areaPixels, long long windowPixels);

}  // namespace platform
