// Prints the colour of one pixel of a PNG as RRGGBB, for checking screenshots in end-to-end tests.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: pixel_at FILE.png X Y\n");
        return 2;
    }
    SDL_Surface* loaded = IMG_Load(argv[1]);
    if (!loaded) {
        std::fprintf(stderr, "pixel_at: cannot read %s: %s\n", argv[1], IMG_GetError());
        return 1;
    }
    // One 32-bit layout lets palette and 24-bit pictures be read by the same code below. The
    // result is a separate surface, so the loaded one can go at once.
    SDL_Surface* image = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    int x = std::atoi(argv[2]), y = std::atoi(argv[3]);
    if (!image || x < 0 || y < 0 || x >= image->w || y >= image->h) {
        std::fprintf(stderr, "pixel_at: (%d, %d) is outside the picture\n", x, y);
        return 1;
    }
    // The pitch is in bytes, so a quarter of it is the row step in pixels: with a pitch of 400,
    // row 2 starts at pixel 200.
    auto* row = static_cast<const Uint32*>(image->pixels) + static_cast<size_t>(y) * (image->pitch / 4);
    Uint32 p = row[x];
    // The mask drops alpha from the top byte, so 0xFF002B57 prints as 002B57.
    std::printf("%06X\n", p & 0xFFFFFF);
    SDL_FreeSurface(image);
    return 0;
}
