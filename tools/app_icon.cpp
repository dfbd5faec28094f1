// Paints the app icon at a given size as PNG: four bright pieces on a rounded tile of the
// background colour, in the shapes the app draws itself. assets/icons/pastime.svg is the same
// picture by hand. --maskable paints the form a phone crops to its own shape: the background to
// every edge and the pieces inside the middle circle of 80 % that every crop keeps.
#include <SDL.h>
#include <SDL_image.h>

#include <charconv>
#include <cstdio>
#include <string>

#include "platform/render/sprite_painter.h"

namespace {

using platform::Color;
using platform::SpritePainter;
using platform::sdf::Vec2;

platform::RasterImage PaintAppIcon(int size, bool maskable) {
    SpritePainter painter(size, size);
    // The pieces reach 0.89 from the centre; shrunk by 0.85 they stay inside the safe circle of 0.8.
    const float scale = maskable ? 0.85f : 1.0f;
    if (maskable) {
        painter.Fill([](Vec2 p) { return platform::sdf::Box(p, {1.0f, 1.0f}, 0.0f); }, Color::FromHex(0x262B57));
    } else {
        painter.Fill([](Vec2 p) { return platform::sdf::Box(p - Vec2{0, -0.02f}, {0.94f, 0.94f}, 0.38f); },
                     Color::FromHex(0x000000, 0.25f));
        painter.Fill([](Vec2 p) { return platform::sdf::Box(p, {0.92f, 0.92f}, 0.36f); }, Color::FromHex(0x262B57));
    }
    struct Piece {
        Vec2 centre;
        uint32_t colour;
    };
    const Piece pieces[4] = {{{-0.42f, 0.42f}, 0xFF5C8A}, {{0.42f, 0.42f}, 0x4FC3F7},
                             {{-0.42f, -0.42f}, 0xFFD54F}, {{0.42f, -0.42f}, 0x43D17A}};
    for (const Piece& piece : pieces) {
        Vec2 c = piece.centre * scale;
        painter.Fill([c, scale](Vec2 p) { return platform::sdf::Circle(p - c, 0.3f * scale); }, Color::FromHex(piece.colour));
        Vec2 shine = c + Vec2{-0.09f, 0.1f} * scale;
        painter.Fill([shine, scale](Vec2 p) { return platform::sdf::Circle(p - shine, 0.1f * scale); },
                     Color::FromHex(0xFFFFFF, 0.35f));
    }
    return painter.Finish();
}

}  // namespace

int main(int argc, char** argv) {
    bool maskable = argc > 1 && std::string(argv[1]) == "--maskable";
    if (maskable) {
        --argc;
        ++argv;
    }
    int size = 0;
    std::string text = argc == 3 ? argv[1] : "";
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), size);
    if (argc != 3 || error != std::errc() || end != text.data() + text.size() || size < 8 || size > 4096) {
        std::fprintf(stderr, "usage: app_icon [--maskable] SIZE (8 to 4096) OUT.png\n");
        return 2;
    }
    platform::RasterImage image = PaintAppIcon(size, maskable);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(image.pixels.data(), image.width, image.height, 32,
                                                              image.width * 4, SDL_PIXELFORMAT_ARGB8888);
    if (!surface || IMG_SavePNG(surface, argv[2]) != 0) {
        std::fprintf(stderr, "app_icon: could not write %s: %s\n", argv[2], SDL_GetError());
        SDL_FreeSurface(surface);
        return 1;
    }
    SDL_FreeSurface(surface);
    return 0;
}
