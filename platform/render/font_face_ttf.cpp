/*
 * Measures and draws text lines through SDL_ttf in builds without Emscripten. Start has to succeed
 * before Open, which wraps the caller's bytes in a TTF_Font that the face owns and its other
 * methods query. Faces must be gone before Stop, since their destructor still calls into the
 * library.
 */
#ifndef __EMSCRIPTEN__
#include <SDL_ttf.h>

#include "platform/render/font_face.h"

namespace platform {

struct FontFace::Backend {
    TTF_Font* font = nullptr;
};

bool FontFace::Start(std::string& error) {
    if (TTF_Init() == 0) return true;
    error = std::string("SDL_ttf did not start: ") + TTF_GetError();
    return false;
}

void FontFace::Stop() { TTF_Quit(); }

std::unique_ptr<FontFace> FontFace::Open(const std::vector<char>& bytes, int pixelSize, std::string& error) {
    // The font stays in memory: SDL_ttf reads glyphs from it on demand.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The 1 makes SDL_ttf close rw, with the font or when opening fails; a null rw shares the
    // error path below.
    TTF_Font* font = rw ? TTF_OpenFontRW(rw, 1, pixelSize) : nullptr;
    if (!font) {
        error = std::string("font could not be opened: ") + TTF_GetError();
        return nullptr;
    }
    return std::unique_ptr<FontFace>(new FontFace(std::make_unique<Backend>(Backend{font})));
}

FontFace::FontFace(std::unique_ptr<Backend> b) : backend(std::move(b)) {}

FontFace::~FontFace() { TTF_CloseFont(backend->font); }

SDL_Point FontFace::Size(const std::string& line) {
    int w = 0, h = 0;
    if (TTF_SizeUTF8(backend->font, line.c_str(), &w, &h) != 0) return {0, 0};
    return {w, h};
}

int FontFace::LineSkip() const { return TTF_FontLineSkip(backend->font); }

SDL_Surface* FontFace::DrawLine(const std::string& line) {
    return TTF_RenderUTF8_Blended(backend->font, line.c_str(), SDL_Color{255, 255, 255, 255});
}

}  // namespace platform
#endif
