#pragma once

#include <string>

struct SDL_Surface;

namespace platform {

class SceneDriver;

// A drawn frame's pixels, read back from the driver's screenshot as 8-bit channels: for tests that
// check what the player sees at a place.
class ScreenshotPixels {
public:
    struct Rgb {
        int r = 0, g = 0, b = 0;
    };

    ScreenshotPixels() = default;
    ~ScreenshotPixels();
    ScreenshotPixels(const ScreenshotPixels&) = delete;
    ScreenshotPixels& operator=(const ScreenshotPixels&) = delete;

    // Writes the last drawn frame into the driver's data folder under this name and reads it back.
    bool Take(SceneDriver& driver, const std::string& fileName = "frame.png");
    int Width() const;
    int Height() const;
    // The pixel x from the left, y rows from the top, both clamped into the picture.
    Rgb At(int x, int y) const;

private:
    SDL_Surface* surface = nullptr;
};

}  // namespace platform
