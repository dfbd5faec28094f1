/*
 * Reads a driver's screenshot back into memory so that tests can look at single pixels. Take saves
 * the picture, loads it and keeps it as one owned surface in a fixed 32-bit format; the getters
 * work on that surface and give zeros when there is none.
 */
#include "platform/testing/screenshot_pixels.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdint>

#include "platform/testing/scene_driver.h"

namespace platform {

ScreenshotPixels::~ScreenshotPixels() {
    if (surface) SDL_FreeSurface(surface);
}

bool ScreenshotPixels::Take(SceneDriver& driver, const std::string& fileName) {
    const std::filesystem::path path = driver.DataDir() / fileName;
    // Returns before the old surface is freed, so a failed screenshot keeps the earlier picture; a
    // failed load below leaves none.
    if (!driver.Screenshot(path.string())) return false;
    if (surface) SDL_FreeSurface(surface);
    SDL_Surface* loaded = IMG_Load(path.string().c_str());
    surface = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
    if (loaded) SDL_FreeSurface(loaded);
    return surface != nullptr;
}

int ScreenshotPixels::Width() const { return surface ? surface->w : 0; }

int ScreenshotPixels::Height() const { return surface ? surface->h : 0; }

ScreenshotPixels::Rgb ScreenshotPixels::At(int x, int y) const {
    if (!surface) return {};
    x = std::clamp(x, 0, surface->w - 1);
    y = std::clamp(y, 0, surface->h - 1);
    // The pitch is in bytes and may include padding, so a quarter of it is the row step in pixels.
    const uint32_t c =
        static_cast<const uint32_t*>(surface->pixels)[static_cast<size_t>(y) * static_cast<size_t>(surface->pitch / 4) +
                                                      static_cast<size_t>(x)];
    // A pixel of 0xFF102030 gives 16, 32 and 48.
    return {static_cast<int>(c >> 16 & 0xFF), static_cast<int>(c >> 8 & 0xFF), static_cast<int>(c & 0xFF)};
}

}  // namespace platform
