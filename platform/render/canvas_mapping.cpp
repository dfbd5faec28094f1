/*
 * Reduces the window size to one uniform scale and two margins, fixed at construction, which the
 * conversions then apply or invert. Canvas y runs up and pixel y down, so each conversion flips y
 * against the canvas height.
 */
#include "platform/render/canvas_mapping.h"

#include <algorithm>

namespace platform {

CanvasMapping::CanvasMapping(int width, int height)
    : pixelWidth(std::max(width, 0)), pixelHeight(std::max(height, 0)) {
    // The tighter axis decides: 1920 x 1080 gives min(1.778, 0.5625) = 0.5625, leaving side
    // margins of 656.25 pixels.
    scale = std::min(pixelWidth / kCanvasWidth, pixelHeight / kCanvasHeight);
    offsetX = (pixelWidth - kCanvasWidth * scale) * 0.5f;
    offsetY = (pixelHeight - kCanvasHeight * scale) * 0.5f;
}

SDL_FRect CanvasMapping::VisibleCanvas() const {
    // An empty window has scale zero, which must not reach the divisions.
    if (scale <= 0.0f) return {0.0f, 0.0f, kCanvasWidth, kCanvasHeight};
    return {-offsetX / scale, -offsetY / scale, pixelWidth / scale, pixelHeight / scale};
}

SDL_FRect CanvasMapping::RectToPixels(float x, float y, float w, float h) const {
    // y + h is the rectangle's top edge, where a pixel rectangle starts.
    return {offsetX + x * scale, offsetY + (kCanvasHeight - (y + h)) * scale, w * scale, h * scale};
}

SDL_FPoint CanvasMapping::PointToPixels(float x, float y) const {
    return {offsetX + x * scale, offsetY + (kCanvasHeight - y) * scale};
}

SDL_FPoint CanvasMapping::PixelToCanvas(float px, float py) const {
    if (scale <= 0.0f) return {0.0f, 0.0f};
    return {(px - offsetX) / scale, kCanvasHeight - (py - offsetY) / scale};
}

}  // namespace platform
