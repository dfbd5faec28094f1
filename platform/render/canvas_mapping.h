#pragma once

#include <SDL.h>

namespace platform {

// Maps the 1080 x 1920 reference canvas (origin bottom-left, y up) onto a window of pixels: scaled so
// that the reference fits whole and centred, and extended along the other dimension, so that the
// window's spare width or height is more canvas (at negative coordinates and beyond 1080 or 1920)
// rather than bars.
class CanvasMapping {
public:
    static constexpr float kCanvasWidth = 1080.0f;
    static constexpr float kCanvasHeight = 1920.0f;

    CanvasMapping() = default;
    CanvasMapping(int pixelWidth, int pixelHeight);

    float Scale() const { return scale; }
    // Where the canvas lies on the window, in pixels (y down).
    SDL_FRect Viewport() const { return {offsetX, offsetY, kCanvasWidth * scale, kCanvasHeight * scale}; }
    int PixelWidth() const { return pixelWidth; }
    // The whole window in canvas units: bottom-left corner and size (the reference canvas when empty).
    SDL_FRect VisibleCanvas() const;
    int PixelHeight() const { return pixelHeight; }

    // A canvas rectangle given by its bottom-left corner and size, as a pixel rectangle (top-left corner).
    SDL_FRect RectToPixels(float x, float y, float w, float h) const;
    SDL_FPoint PointToPixels(float x, float y) const;
    SDL_FPoint PixelToCanvas(float px, float py) const;

private:
    int pixelWidth = 0;
    int pixelHeight = 0;
    float scale = 0.0f;
    float offsetX = 0.0f;
    float offsetY = 0.0f;
};

}  // namespace platform
