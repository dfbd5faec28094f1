/*
 * Turns text requests into textures and keeps them, keyed by the whole request. Get looks in the
 * map first; on a miss Rasterise takes a face from FontAt, draws a surface and uploads it. FontAt
 * loads the font files on first use and keeps a limited number of sizes open per style. The frame
 * counter, advanced by EndFrame, dates each use, and a periodic sweep frees textures whose last
 * use is too old.
 */
#include "platform/render/text_cache.h"

#include <algorithm>
#include <cstdio>

#include "platform/core/log.h"
#include "platform/render/font_face.h"
#include "platform/render/raster_budget.h"
#include "platform/render/text_layout.h"
#include "platform/resources/asset_path.h"

namespace platform {

namespace {
constexpr uint64_t kSweepEvery = 30;
// Counted in frames and checked only at sweeps: a text last used in frame 0 passes the check at
// frame 120 and is released at frame 150.
constexpr uint64_t kKeepUnused = 120;
constexpr int kMaxPixelSize = 1024;
// Sizes kept open per style: a scene draws a handful, and each open size holds its own glyphs.
constexpr size_t kOpenSizes = 12;
// Body text in a plain, readable sans; titles, buttons and numbers (bold) in a rounded display face.
const char* const kFontFiles[2] = {"fonts/DejaVuSans.ttf", "fonts/Comfortaa-Bold.ttf"};

// Plain C reads: file streams would bring the whole of the C++ locale machinery into the browser build.
bool ReadFile(const std::string& path, std::vector<char>& bytes) {
    std::FILE* in = std::fopen(path.c_str(), "rb");
    if (!in) return false;
    bool read = std::fseek(in, 0, SEEK_END) == 0;
    const long size = read ? std::ftell(in) : -1;
    // An empty file counts as a failure. After a short read the buffer has already been resized,
    // so its content means nothing when the result is false.
    read = size > 0 && std::fseek(in, 0, SEEK_SET) == 0;
    if (read) {
        bytes.resize(static_cast<size_t>(size));
        read = std::fread(bytes.data(), 1, bytes.size(), in) == bytes.size();
    }
    std::fclose(in);
    return read;
}

}  // namespace

size_t TextCache::RequestHash::operator()(const TextRequest& r) const {
    size_t h = std::hash<std::string>()(r.text);
    for (int v : {static_cast<int>(r.font), r.pixelSize, r.wrapWidth, static_cast<int>(r.align)}) {
        // Multiplying before each xor makes the position count, so equal values in different
        // fields do not cancel out.
        h = h * 1000003u ^ static_cast<size_t>(v);
    }
    return h;
}

TextCache::TextCache(SDL_Renderer* r) : renderer(r) {
    std::string error;
    fontsReady = FontFace::Start(error);
    if (!fontsReady) Log::Write("Text is off: " + error);
}

// Textures go first, while the renderer that owns them must still exist. The faces are closed by
// hand because the members are destroyed after this body, which would be after FontFace::Stop.
TextCache::~TextCache() {
    for (auto& [request, entry] : entries) SDL_DestroyTexture(entry.texture.texture);
    for (Font& f : fonts) f.sizes.clear();
    if (fontsReady) FontFace::Stop();
}

void TextCache::Reattach(SDL_Renderer* fresh) {
    // No SDL_DestroyTexture here, as the textures went with their renderer. Open fonts stay, since
    // they do not depend on it.
    entries.clear();
    renderer = fresh;
}

bool TextCache::LoadFonts() {
    if (triedFonts) return fontsLoaded;
    // Set before the work, so a failure is neither retried nor logged again. Both files are
    // needed: without the bold one regular text is off too.
    triedFonts = true;
    if (!fontsReady) return false;
    for (int i = 0; i < 2; ++i) {
        std::string path = FindAsset(kFontFiles[i]);
        if (path.empty() || !ReadFile(path, fonts[i].bytes)) {
            Log::Write(std::string("Text is off: font not found: assets/") + kFontFiles[i]);
            return false;
        }
    }
    fontsLoaded = true;
    return true;
}

bool TextCache::HasFont() { return LoadFonts(); }

FontFace* TextCache::FontAt(FontStyle style, int pixelSize) {
    if (!LoadFonts() || pixelSize <= 0) return nullptr;
    // Clamped before the search, so all larger sizes share the one face at the limit.
    pixelSize = std::min(pixelSize, kMaxPixelSize);
    Font& f = fonts[style == FontStyle::Bold ? 1 : 0];
    auto found = std::find_if(f.sizes.begin(), f.sizes.end(), [pixelSize](const SizedFont& s) { return s.size == pixelSize; });
    if (found == f.sizes.end()) {
        if (f.sizes.size() >= kOpenSizes) {
            auto oldest = std::min_element(f.sizes.begin(), f.sizes.end(),
                                           [](const SizedFont& a, const SizedFont& b) { return a.lastUse < b.lastUse; });
            f.sizes.erase(oldest);
        }
        // The font's bytes stay in memory: a face reads glyphs from them on demand.
        std::string error;
        std::shared_ptr<FontFace> font = FontFace::Open(f.bytes, pixelSize, error);
        if (!font) {
            Log::Write("Text is off: " + error);
            // Since the load is not tried again, this turns off new text for good; textures
            // already in the map are still found.
            fontsLoaded = false;
            return nullptr;
        }
        ++fontOpenings;
        found = f.sizes.insert(f.sizes.end(), SizedFont{pixelSize, font});
    }
    // A counter of uses instead of frames, so two sizes used in the same frame still have an order
    // for closing.
    found->lastUse = ++fontUses;
    return found->font.get();
}

TextTexture TextCache::Rasterise(const TextRequest& request) {
    FontFace* font = FontAt(request.font, request.pixelSize);
    if (!font || !renderer) return {};
    bool multiLine = request.wrapWidth > 0 || request.text.find('\n') != std::string::npos;
    // A negative wrap width counts as 0 and breaks at new lines alone.
    SDL_Surface* surface = multiLine ? DrawLines(*font, request.text, std::max(request.wrapWidth, 0), request.align)
                                     : font->DrawLine(request.text);
    if (!surface) return {};
    TextTexture made;
    made.texture = SDL_CreateTextureFromSurface(renderer, surface);
    made.width = surface->w;
    made.height = surface->h;
    SDL_FreeSurface(surface);
    if (!made.texture) return {};
    SDL_SetTextureBlendMode(made.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(made.texture, SDL_ScaleModeLinear);
    ++rasterisations;
    return made;
}

const TextTexture* TextCache::Get(const TextRequest& request) {
    if (request.text.empty() || request.pixelSize <= 0) return nullptr;
    auto it = entries.find(request);
    if (it == entries.end()) {
        // Tested after the lookup, so neither limit hides a text that is already made.
        if (findOnly || (budget && !budget->MayMake())) return nullptr;
        TextTexture made = Rasterise(request);
        // A failure is not stored, so the next call tries again.
        if (!made.texture) return nullptr;
        it = entries.emplace(request, Entry{made, frame}).first;
    }
    it->second.lastUsedFrame = frame;
    // The address stays good while other entries are added, because an unordered_map does not move
    // its elements.
    return &it->second.texture;
}

SDL_Point TextCache::MeasureText(const TextRequest& request) {
    if (request.text.empty() || request.pixelSize <= 0) return {0, 0};
    if (request.wrapWidth <= 0 && request.text.find('\n') == std::string::npos) {
        // Reading a size here does not mark the entry as used.
        if (auto it = entries.find(request); it != entries.end()) return {it->second.texture.width, it->second.texture.height};
        FontFace* font = FontAt(request.font, request.pixelSize);
        return font ? font->Size(request.text) : SDL_Point{0, 0};
    }
    // Wrapped sizes come from the lines as drawn, so the texture is the measure.
    const TextTexture* texture = Get(request);
    return texture ? SDL_Point{texture->width, texture->height} : SDL_Point{0, 0};
}

int TextCache::LineHeight(FontStyle style, int pixelSize) {
    FontFace* font = FontAt(style, pixelSize);
    return font ? font->LineSkip() : 0;
}

std::vector<TextRequest> TextCache::LastFrameTexts() const {
    std::vector<TextRequest> shown;
    // EndFrame has already moved the counter on, hence frame - 1. Call this before the next
    // frame's Get calls, which restamp the entries they find. The order of the result is
    // unspecified.
    for (const auto& [request, entry] : entries)
        if (frame > 0 && entry.lastUsedFrame == frame - 1) shown.push_back(request);
    return shown;
}

void TextCache::EndFrame() {
    ++frame;
    if (frame % kSweepEvery != 0) return;
    for (auto it = entries.begin(); it != entries.end();) {
        if (it->second.lastUsedFrame + kKeepUnused < frame) {
            SDL_DestroyTexture(it->second.texture.texture);
            it = entries.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace platform
