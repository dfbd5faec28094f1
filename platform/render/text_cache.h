#pragma once

#include <SDL.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace platform {

class FontFace;
class RasterBudget;

enum class FontStyle { Regular, Bold };
enum class TextAlign { Left, Center, Right };

// One piece of text as it is shown: the pixel size is the font size on screen, so the text is
// rasterised at exactly the resolution it is drawn. wrapWidth 0 breaks only at new lines.
struct TextRequest {
    std::string text;
    FontStyle font = FontStyle::Regular;
    int pixelSize = 32;
    int wrapWidth = 0;
    TextAlign align = TextAlign::Left;

    bool operator==(const TextRequest&) const = default;
};

// White text on transparent, tinted when drawn. Owned by the cache.
struct TextTexture {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
};

// Text textures made by the font backend (platform/render/font_face.h), each rasterised once and reused while it keeps being asked for;
// those not asked for during a couple of seconds of drawn frames are released.
class TextCache {
public:
    explicit TextCache(SDL_Renderer* renderer);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // The texture for this text, made now if needed; null for empty text or when no font loads.
    // Ask again every frame it is shown: the pointer lasts until the next EndFrame at least.
    const TextTexture* Get(const TextRequest& request);
    // The size in pixels the text takes when drawn.
    SDL_Point MeasureText(const TextRequest& request);
    // Distance between baselines of consecutive lines, in pixels.
    int LineHeight(FontStyle font, int pixelSize);
    // False when the font files are missing (one log line says so; text is then not drawn).
    bool HasFont();

    // A frame's time for making textures (null: no limit); past it Get answers null for a new text.
    void SetBudget(RasterBudget* frameBudget) { budget = frameBudget; }
    // While on, only texts made already are found (and so stay in use); nothing new is made.
    void SetFindOnly(bool on) { findOnly = on; }
    void EndFrame();
    // The old renderer is gone, and its textures with it: forgets them and makes new ones on this one
    // as they are asked for (a browser's lost drawing context).
    void Reattach(SDL_Renderer* fresh);

    // The texts the last finished frame drew, at the sizes it drew them: for checking what the player
    // is shown.
    std::vector<TextRequest> LastFrameTexts() const;

    // How many textures were rasterised since creation.
    int RasterisationCount() const { return rasterisations; }
    // How many times a font was opened at a size since creation.
    int FontOpenCount() const { return fontOpenings; }
    size_t EntryCount() const { return entries.size(); }

private:
    struct Entry {
        TextTexture texture;
        uint64_t lastUsedFrame = 0;
    };
    struct RequestHash {
        size_t operator()(const TextRequest& r) const;
    };
    // The font open at one pixel size: a face keeps its glyphs for its own size only, so one face per size
    // spares texts of several sizes loading their glyphs over and over.
    struct SizedFont {
        int size = 0;
        std::shared_ptr<FontFace> font;
        uint64_t lastUse = 0;
    };
    struct Font {
        std::vector<char> bytes;
        std::vector<SizedFont> sizes;  // at most kOpenSizes, the least recently used closed first
    };

    bool LoadFonts();
    FontFace* FontAt(FontStyle style, int pixelSize);
    TextTexture Rasterise(const TextRequest& request);

    SDL_Renderer* renderer;
    RasterBudget* budget = nullptr;
    bool findOnly = false;
    bool fontsReady = false;
    bool triedFonts = false;
    bool fontsLoaded = false;
    std::array<Font, 2> fonts;
    std::unordered_map<TextRequest, Entry, RequestHash> entries;
    uint64_t frame = 0;
    uint64_t fontUses = 0;
    int rasterisations = 0;
    int fontOpenings = 0;
};

}  // namespace platform
