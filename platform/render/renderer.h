#pragma once

#include <SDL.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/color.h"
#include "platform/render/canvas_mapping.h"
#include "platform/render/raster_budget.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_cache.h"
#include "platform/render/text_cache.h"

namespace platform {

// The pixels of a drawn frame, ARGB8888 (always opaque), rows top first.
struct FramePixels {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> argb;

    bool Empty() const { return argb.empty(); }
    uint32_t At(int x, int y) const { return argb[static_cast<size_t>(y) * width + x]; }
};

// Draws a frame through an SDL_Renderer: the background, pictures, text and triangles, all in
// window pixels (y down). Canvas helpers map the 1080 x 1920 reference canvas onto the window.
// Rotations are in degrees, clockwise on screen, about the centre of the rectangle.
class Renderer {
public:
    static constexpr uint32_t kBackgroundTop = 0x1B1F3B;
    static constexpr uint32_t kBackgroundBottom = 0x2A2F5E;

    // The SDL renderer stays owned by the caller and must outlive this object.
    explicit Renderer(SDL_Renderer* renderer);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    SDL_Renderer* Handle() const { return renderer; }
    // Draws through a new SDL renderer from now on; the old one was destroyed with all its textures
    // (a browser's lost drawing context). Every cached texture is made again when next drawn.
    void Reattach(SDL_Renderer* fresh);
    bool IsSoftware() const { return software; }

    // Clears to the background gradient over the whole window and rereads the window size.
    void BeginFrame();
    // A frame that redraws only some areas: rereads the window size and clears nothing.
    void BeginPartialFrame();
    // Limits everything drawn after it to this area, clip rectangles included, and lays the background
    // gradient there; frames drawn area by area come out pixel for pixel as a whole frame would.
    void BeginArea(const SDL_Rect& area);
    // Keeps the frame if capturing, presents it and lets the caches release what went unused. Given
    // the areas a partial frame drew, only those reach the window.
    void EndFrame(const std::vector<SDL_Rect>* areas = nullptr);
    // The window keeps the pixels of the last frame (SDL's software renderer draws into the window's
    // own surface), so a frame may redraw only what changed. Accelerated targets swap buffers whose
    // contents are lost: they draw every frame whole.
    bool KeepsPixels() const { return software && SDL_RenderGetWindow(renderer) != nullptr; }
    bool InFrame() const { return inFrame; }
    // Rereads the output size (BeginFrame does this; call it after a resize to map input at once).
    void UpdateOutputSize();
    // Lays out as for a window of this many pixels until the next UpdateOutputSize: the textures a
    // coming size needs can be made before the window has it.
    void AssumeOutputSize(int pixelWidth, int pixelHeight) { mapping = CanvasMapping(pixelWidth, pixelHeight); }

    int PixelWidth() const { return mapping.PixelWidth(); }
    int PixelHeight() const { return mapping.PixelHeight(); }

    const CanvasMapping& Canvas() const { return mapping; }
    float CanvasScale() const { return mapping.Scale(); }
    // Canvas rectangle (bottom-left corner, y up) to a pixel rectangle (top-left corner, y down).
    SDL_FRect CanvasRectToPixels(float x, float y, float w, float h) const { return mapping.RectToPixels(x, y, w, h); }
    SDL_FPoint CanvasToPixels(float x, float y) const { return mapping.PointToPixels(x, y); }
    SDL_FPoint PixelToCanvas(float px, float py) const { return mapping.PixelToCanvas(px, py); }

    void DrawSprite(const Sprite& sprite, SDL_FRect pixelRect, Color tint, const FillSpec& fill = {}, float rotationDegrees = 0.0f);
    // Every pixel DrawSprite may touch with these arguments (shake included), in whole pixels.
    SDL_Rect SpriteBounds(const Sprite& sprite, SDL_FRect pixelRect, float rotationDegrees = 0.0f) const;
    void DrawText(const TextTexture& text, SDL_FRect pixelRect, Color color, float rotationDegrees = 0.0f);
    // Triangles in pixels (for the 3D layer): a list of vertices, or indices into it.
    void DrawTriangles(const SDL_Vertex* vertices, int count, const int* indices = nullptr, int indexCount = 0,
                       SDL_Texture* texture = nullptr);
    void FillRect(SDL_FRect pixelRect, Color color);
    // The 3D pass's texture of two white discs (soft, round) on transparent; made on first use.
    SDL_Texture* DiscTexture();

    // Moves everything drawn after it (not the background) by this many pixels, for a screen shake.
    void SetShakeOffset(float x, float y) { shake = {x, y}; }
    SDL_FPoint ShakeOffset() const { return shake; }
    // Limits drawing to a pixel rectangle (scroll views); none lifts the limit.
    void SetClipRect(std::optional<SDL_FRect> pixelRect);
    std::optional<SDL_FRect> ClipRect() const { return clip; }
    // Pixels that later opaque drawing will cover: solid fills leave them out. None lifts it.
    void SetHiddenRect(std::optional<SDL_FRect> pixelRect);

    // While on, every frame's pixels are kept for screenshots: read back before it is presented, or,
    // where the window keeps its pixels, read from it when asked for.
    void SetCaptureFrames(bool on) {
        captureFrames = on;
        lastFrameUnread = false;
        if (!on) lastFrame = {};
    }
    // The last kept frame; empty unless capturing.
    const FramePixels& LastFrame();
    // Reads what is drawn so far (or, with the software renderer, the frame last presented).
    bool ReadPixels(FramePixels& out) const;
    // Writes the last drawn frame as a PNG: the frame being drawn when called inside one, else the
    // kept frame, else what the target still holds. False (and one log line) on failure.
    bool SaveScreenshot(const std::string& path);

    SpriteCache& Sprites() { return sprites; }
    TextCache& Texts() { return texts; }
    // The time a frame may spend making new textures; both caches keep to it.
    RasterBudget& Budget() { return rasterBudget; }
    // While on, draws make the textures they need and put nothing on the target, so a frame can have
    // all its pictures ready before it draws any of them.
    void SetMakingOnly(bool on) { makingOnly = on; }
    // While on, draws only note the textures they use, so the caches keep them, and neither make nor
    // put anything (what a window that keeps its pixels still shows of the last frame).
    void SetKeepingOnly(bool on) {
        makingOnly = on;
        sprites.SetFindOnly(on);
        texts.SetFindOnly(on);
    }

private:
    void DrawTexture(SDL_Texture* texture, int texWidth, int texHeight, SDL_FRect rect, SDL_Color tint, const FillSpec& fill, float angle);
    void DrawNineSlice(const SpriteCache::Texture& slices, SDL_FRect rect, SDL_Color tint, const FillSpec& fill);
    void DrawRadial(SDL_Texture* texture, SDL_FRect rect, SDL_Color tint, const FillSpec& fill, float angle);
    void CopyClipped(SDL_Texture* texture, SDL_FRect src, SDL_FRect dst, const SDL_FRect& fillRect, SDL_FPoint pivot, float angle);
    bool DrawBackground(const SDL_Rect* area = nullptr);
    // Sets SDL's clip to the clip rectangle within the area drawn.
    void ApplyClip();
    // A stretched copy cut by the clip, done as SDL does an uncut one (stretched whole, then laid),
    // since SDL stretching only the visible part samples the texture at other points.
    void CopyStretchedWhole(SDL_Texture* texture, const SDL_Rect& src, const SDL_Rect& dst);
    // A plain fill in the colour and blend mode already set, less the hidden rectangle.
    void FillVisible(const SDL_FRect& rect);
    SDL_FRect OnWholePixels(const SDL_FRect& rect) const;

    SDL_Renderer* renderer;
    CanvasMapping mapping;
    RasterBudget rasterBudget;
    SpriteCache sprites;
    TextCache texts;
    SDL_FPoint shake{0, 0};
    std::optional<SDL_FRect> clip;
    std::optional<SDL_Rect> area;         // the area a partial frame is drawing
    std::optional<SDL_Rect> appliedClip;  // what SDL clips to, in whole pixels
    SDL_Texture* stretchScratch = nullptr;
    int scratchWidth = 0, scratchHeight = 0;
    std::optional<SDL_FRect> hidden;  // whole pixels, shake applied
    bool makingOnly = false;
    bool software = false;            // SDL's own renderer: every pixel drawn costs the processor
    bool inFrame = false;
    bool captureFrames = false;
    FramePixels lastFrame;
    bool lastFrameUnread = false;  // the window holds a frame not yet read into lastFrame
    std::vector<SDL_Vertex> scratch;
    SDL_Texture* background = nullptr;
    SDL_Texture* discs = nullptr;
    int backgroundHeight = 0;
};

}  // namespace platform
