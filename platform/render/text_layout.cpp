/*
 * Breaks text into lines and draws them as one white surface with varying alpha. DrawLines
 * measures the text, has WrapLines split it using the face's own widths, sizes the surface, then
 * draws each line separately and blends it in at its row. WrapLines knows nothing of fonts: it
 * works through the width callback and cuts between UTF-8 characters. The caller owns the returned
 * surface.
 */
#include "platform/render/text_layout.h"

#include <algorithm>
#include <cstdint>

#include "platform/render/font_face.h"
#include "platform/render/text_cache.h"

namespace platform {

namespace {
// Bytes of the UTF-8 character starting at `at`.
size_t CharLength(const std::string& text, size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    const size_t n = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    // Limits the length to what is left, so a character cut off at the end of the text is not read
    // past it.
    return std::min(n, text.size() - at);
}

bool IsBreak(char c, bool wrapping) { return c == '\n' || (wrapping && (c == ' ' || c == '\t' || c == '\r')); }

// A line's coverage laid over the text's at (x, y), both white ARGB: where lines do not overlap the
// line's own coverage is kept exactly.
void LayOver(SDL_Surface* line, SDL_Surface* text, int x, int y) {
    SDL_Surface* from = line->format->format == SDL_PIXELFORMAT_ARGB8888 ? line : SDL_ConvertSurfaceFormat(line, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!from) return;
    // Starting at -y, and at -x below, skips the part of the line that would fall above or left of
    // the text.
    for (int row = std::max(0, -y); row < from->h && y + row < text->h; ++row) {
        const auto* in = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(from->pixels) + row * from->pitch);
        auto* out = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(text->pixels) + (y + row) * text->pitch);
        for (int col = std::max(0, -x); col < from->w && x + col < text->w; ++col) {
            const uint32_t a = in[col] >> 24, b = out[x + col] >> 24;
            // Coverage combines as a + b - a * b / 255, rounded: 128 over 128 gives 256 - 64 =
            // 192, and 255 over 255 stays 255. With b at 0 the result is exactly a.
            out[x + col] = (a + b - (a * b + 127) / 255) << 24 | 0xFFFFFFu;
        }
    }
    if (from != line) SDL_FreeSurface(from);
}
}  // namespace

std::vector<std::string> WrapLines(const std::string& text, int wrapWidth,
                                   const std::function<int(const std::string&)>& width) {
    std::vector<std::string> lines;
    const bool wrapping = wrapWidth > 0;
    size_t start = 0;
    while (start < text.size()) {
        // How many characters of the rest fit: counted until the first start as wide as the wrap width.
        size_t fitting = SIZE_MAX;
        if (wrapping) {
            fitting = 0;
            size_t count = 0;
            for (size_t at = start; at < text.size();) {
                at += CharLength(text, at);
                ++count;
                // Measures the whole start of the line each time instead of adding up characters,
                // as spacing can depend on neighbours.
                const int w = width(text.substr(start, at - start));
                if (w <= wrapWidth) fitting = count;
                if (w >= wrapWidth) break;
            }
            // At least one character is taken even if it is too wide, otherwise the outer loop
            // would never advance.
            fitting = std::max<size_t>(fitting, 1);
        }
        size_t at = start, count = 0, afterBreak = std::string::npos;
        size_t end = text.size(), next = text.size();
        while (at < text.size()) {
            const char c = text[at];
            at += CharLength(text, at);
            ++count;
            if (IsBreak(c, wrapping)) {
                afterBreak = at;
                if (c == '\n' || c == '\r') {
                    // The break character belongs to neither line, so end and next differ here;
                    // the test after the loop uses that to tell this cut from one made for width.
                    end = at - 1;
                    next = at;
                    break;
                }
            }
            if (count == fitting) {
                end = next = at;
                break;
            }
        }
        // Cut at the last break when the line does not end the text; a new line ends it anyway.
        if (afterBreak != std::string::npos && next < text.size() && end == next) end = next = afterBreak;
        lines.push_back(text.substr(start, end - start));
        start = next;
    }
    // Empty text still gives one empty line.
    if (lines.empty()) lines.emplace_back();
    return lines;
}

SDL_Surface* DrawLines(FontFace& face, const std::string& text, int wrapWidth, TextAlign align) {
    const SDL_Point whole = face.Size(text);
    if (whole.x <= 0 || wrapWidth < 0) return nullptr;
    const std::vector<std::string> lines = WrapLines(text, wrapWidth, [&face](const std::string& line) { return face.Size(line).x; });
    const int count = static_cast<int>(lines.size());
    int width = whole.x;
    if (wrapWidth == 0) {
        if (count > 1) {
            width = 0;
            for (const std::string& line : lines) width = std::max(width, face.Size(line).x);
        }
    } else {
        // The full wrap width leaves room for alignment. Text 120 wide in a wrap of 300 makes a
        // surface of 120 when left aligned, but 300 when centred, starting at 150 - 60 = 90.
        width = count <= 1 && align == TextAlign::Left ? std::min(wrapWidth, whole.x) : wrapWidth;
    }
    const int lineSkip = face.LineSkip();
    // The first line takes the taller of the two measures and each further one adds a skip: 38 and
    // 36 with three lines give 38 + 72 = 110.
    const int height = std::max(whole.y, lineSkip) + lineSkip * (count - 1);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) return nullptr;
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 255, 255, 255, 0));
    for (int i = 0; i < count; ++i) {
        SDL_Surface* line = lines[static_cast<size_t>(i)].empty() ? nullptr : face.DrawLine(lines[static_cast<size_t>(i)]);
        // An empty or failed line leaves its row blank; the rows below keep their places, as they
        // follow from the index.
        if (!line) continue;
        const int lineWidth = face.Size(lines[static_cast<size_t>(i)]).x;
        // Negative when a line is wider than the surface, as a single wide character can be;
        // LayOver then clips it.
        const int x = align == TextAlign::Right ? width - lineWidth : align == TextAlign::Center ? width / 2 - lineWidth / 2 : 0;
        LayOver(line, surface, x, i * lineSkip);
        SDL_FreeSurface(line);
    }
    return surface;
}

}  // namespace platform
