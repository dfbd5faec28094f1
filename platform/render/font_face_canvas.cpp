#ifdef __EMSCRIPTEN__
#include <algorithm>
#include <cstdint>
#include <string>
#include <unordered_map>

#include "platform/render/font_face.h"
#include "platform/render/font_metrics.h"

// The page's text engine (app/web/text_library.js): a font made from the bytes in memory once, then
// lines measured ({advance, ink left, ink right, ink above and below the baseline}) and drawn on a canvas.
extern "C" {
int pastime_text_font(const char* bytes, int length);
int pastime_text_measure(int font, int pixelSize, const char* text, int length, int* measures);
int pastime_text_draw(int font, int pixelSize, const char* text, int length, int x, int baseline, void* pixels, int width,
                      int height);
}

namespace platform {

namespace {
// Where the line's pen starts in its box, and the box's size: laid out as the desktop lays a line out,
// the box taking in the ink on every side of the pen's run and of the font's row.
struct LineBox {
    int x = 0, baseline = 0, width = 0, height = 0;
};
// Lines measured, kept: a layout measures the same lines frame after frame, and breaking text into
// lines measures every start of it, where each measure is a call into the page.
constexpr size_t kKeptMeasures = 1024;
}  // namespace

struct FontFace::Backend {
    int font = -1;
    int pixelSize = 0;
    FontMetrics metrics;
    std::unordered_map<std::string, LineBox> measured;
};

namespace {
bool Measure(FontFace::Backend& b, const std::string& line, LineBox& box) {
    if (auto found = b.measured.find(line); found != b.measured.end()) {
        box = found->second;
        return true;
    }
    int m[5] = {};
    if (!pastime_text_measure(b.font, b.pixelSize, line.data(), static_cast<int>(line.size()), m)) return false;
    const int minX = std::min(0, -m[1]);
    const int maxX = std::max(m[0], m[2]);
    const int minY = std::min(0, b.metrics.ascent - m[3]);
    const int maxY = std::max(b.metrics.height, b.metrics.ascent + m[4]);
    box = {-minX, b.metrics.ascent - minY, maxX - minX, maxY - minY};
    if (b.measured.size() >= kKeptMeasures) b.measured.clear();
    b.measured.emplace(line, box);
    return true;
}
}  // namespace

bool FontFace::Start(std::string&) { return true; }

void FontFace::Stop() {}

std::unique_ptr<FontFace> FontFace::Open(const std::vector<char>& bytes, int pixelSize, std::string& error) {
    std::optional<FontMetrics> metrics = ReadFontMetrics(bytes, pixelSize);
    const int font = metrics ? pastime_text_font(bytes.data(), static_cast<int>(bytes.size())) : -1;
    if (font < 0) {
        error = "font could not be opened: the page's text engine does not read it";
        return nullptr;
    }
    return std::unique_ptr<FontFace>(new FontFace(std::make_unique<Backend>(Backend{font, pixelSize, *metrics, {}})));
}

FontFace::FontFace(std::unique_ptr<Backend> b) : backend(std::move(b)) {}

FontFace::~FontFace() = default;

SDL_Point FontFace::Size(const std::string& line) {
    LineBox box;
    if (!Measure(*backend, line, box)) return {0, 0};
    return {line.empty() ? 0 : box.width, box.height};
}

int FontFace::LineSkip() const { return backend->metrics.lineSkip; }

SDL_Surface* FontFace::DrawLine(const std::string& line) {
    LineBox box;
    if (line.empty() || !Measure(*backend, line, box) || box.width <= 0) return nullptr;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, box.width, box.height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) return nullptr;
    // Rows one after another, as the canvas gives them: the surface's rows are exactly 4 bytes a pixel.
    if (surface->pitch != box.width * 4 ||
        !pastime_text_draw(backend->font, backend->pixelSize, line.data(), static_cast<int>(line.size()), box.x, box.baseline,
                           surface->pixels, box.width, box.height)) {
        SDL_FreeSurface(surface);
        return nullptr;
    }
    // White throughout, uncovered pixels too (the page leaves those black), so the texture's filtering
    // never blends black into the edges of a glyph.
    auto* pixel = static_cast<uint32_t*>(surface->pixels);
    for (int i = 0, n = box.width * box.height; i < n; ++i) pixel[i] |= 0x00FFFFFFu;
    return surface;
}

}  // namespace platform
#endif
