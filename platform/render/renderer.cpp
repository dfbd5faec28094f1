/*
 * Draws sprites, text, triangles and plain fills in window pixels through an SDL_Renderer. A frame
 * opens with BeginFrame, or with BeginPartialFrame and a BeginArea for each part to redraw, and
 * closes with EndFrame, which shows it. Draw calls add the shake to their positions, and ApplyClip
 * merges the caller's clip with the area being redrawn. DrawSprite takes its textures from the
 * caches and sends them on as nine slices, plain fills or whole pictures. With the software
 * renderer, edges are first rounded to whole pixels, so pieces meet and partial redraws match full
 * ones.
 */
#include "platform/render/renderer.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/core/log.h"
#include "platform/core/stored_file.h"
#include "platform/render/sprite_raster.h"
#include "platform/render/world_builder.h"

namespace platform {

namespace {

SDL_Color ToSdl(const Color& c) { return {c.R8(), c.G8(), c.B8(), c.A8()}; }

SDL_FRect Offset(SDL_FRect r, SDL_FPoint by) { return {r.x + by.x, r.y + by.y, r.w, r.h}; }

// The part of the rectangle a horizontal or vertical fill shows.
SDL_FRect FillArea(const SDL_FRect& r, const FillSpec& fill) {
    // An amount outside 0..1 would push the shown part past the rectangle.
    float a = std::clamp(fill.amount, 0.0f, 1.0f);
    switch (fill.type) {
        case FillType::Horizontal:
            // Origin 1 keeps the right end, other values the left. With x 10, width 100 and amount
            // 0.25 the shown part is 85..110 or 10..35.
            return fill.origin == 1 ? SDL_FRect{r.x + r.w * (1 - a), r.y, r.w * a, r.h} : SDL_FRect{r.x, r.y, r.w * a, r.h};
        case FillType::Vertical:
            // Origin 1 keeps the top, other values the bottom. With y 0, height 100 and amount
            // 0.25 the shown part is 0..25 or 75..100.
            return fill.origin == 1 ? SDL_FRect{r.x, r.y, r.w, r.h * a} : SDL_FRect{r.x, r.y + r.h * (1 - a), r.w, r.h * a};
        // A radial fill gets the whole rectangle too, since DrawRadial cuts its wedge itself.
        default: return r;
    }
}

// An opaque fill needs no blending; the software renderer then writes the pixels straight.
SDL_BlendMode BlendFor(Uint8 alpha) { return alpha == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND; }

// Turns a point about the pivot, clockwise on screen.
SDL_FPoint Turn(SDL_FPoint p, SDL_FPoint pivot, float cosA, float sinA) {
    // Y grows downwards, so the usual rotation formula turns clockwise: at 90 degrees a point one
    // to the right of the pivot lands one below it.
    float dx = p.x - pivot.x, dy = p.y - pivot.y;
    return {pivot.x + dx * cosA - dy * sinA, pivot.y + dx * sinA + dy * cosA};
}

}  // namespace

// A null renderer is accepted: it counts as not software, and the mapping keeps its default.
Renderer::Renderer(SDL_Renderer* r) : renderer(r), sprites(r), texts(r) {
    SDL_RendererInfo info{};
    software = r && SDL_GetRendererInfo(r, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    // Both caches draw on one budget, so time spent on pictures leaves less for texts in the same
    // frame.
    sprites.SetBudget(&rasterBudget);
    texts.SetBudget(&rasterBudget);
    UpdateOutputSize();
}

// The SDL_Renderer itself is not destroyed here. It has to outlive this object, because SDL frees
// a renderer's textures along with it.
Renderer::~Renderer() {
    if (background) SDL_DestroyTexture(background);
    if (stretchScratch) SDL_DestroyTexture(stretchScratch);
    if (discs) SDL_DestroyTexture(discs);
}

void Renderer::Reattach(SDL_Renderer* fresh) {
    sprites.Reattach(fresh);
    texts.Reattach(fresh);
    // These textures belong to the old renderer and go with it, so the pointers are dropped, not
    // destroyed. Null pointers and zero sizes make the next use build them anew.
    background = nullptr;
    discs = nullptr;
    stretchScratch = nullptr;
    backgroundHeight = 0;
    scratchWidth = scratchHeight = 0;
    renderer = fresh;
    SDL_RendererInfo info{};
    software = fresh && SDL_GetRendererInfo(fresh, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    // Without this reset, a new renderer that cannot tell its size would keep the old one's
    // mapping.
    mapping = CanvasMapping();
    UpdateOutputSize();
}

// Made on first use and kept. Null comes back without a renderer or when creation fails, and a
// later call then tries again.
SDL_Texture* Renderer::DiscTexture() {
    if (discs || !renderer) return discs;
    const int w = WorldBuilder::kDiscTextureWidth, h = WorldBuilder::kDiscTextureHeight;
    discs = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
    if (!discs) return nullptr;
    std::vector<uint32_t> pixels(static_cast<size_t>(w) * h);
    WorldBuilder::PaintDiscTexture(pixels.data());
    // The pitch is in bytes, four for each ARGB pixel.
    SDL_UpdateTexture(discs, nullptr, pixels.data(), w * 4);
    SDL_SetTextureBlendMode(discs, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(discs, SDL_ScaleModeLinear);
    return discs;
}

void Renderer::UpdateOutputSize() {
    int w = 0, h = 0;
    // The mapping is replaced only when the size has changed; if SDL cannot tell the size, the
    // last one stays.
    if (renderer && SDL_GetRendererOutputSize(renderer, &w, &h) == 0 && (w != mapping.PixelWidth() || h != mapping.PixelHeight())) {
        mapping = CanvasMapping(w, h);
    }
}

// False tells the caller that the gradient could not be drawn whole, and it then lays a plain
// colour instead.
bool Renderer::DrawBackground(const SDL_Rect* only) {
    const int w = PixelWidth(), h = PixelHeight();
    if (w <= 0 || h <= 0) return false;
    // One dithered strip, laid side by side across the window: the gradient runs only down, and the
    // strip's width is a whole number of dither cells, so every pixel comes out as a window-wide
    // texture would make it, at a fraction of the shading and upload when the window changes size.
    constexpr int kStrip = 64;
    // Only a new height needs a new strip, since a wider window just takes more copies of it.
    if (!background || backgroundHeight != h) {
        if (background) SDL_DestroyTexture(background);
        background = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, kStrip, h);
        backgroundHeight = h;
        if (!background) return false;
        // An ordered dither hides the bands of so gentle a slope.
        static constexpr float kBayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
        const Color top = Color::FromHex(kBackgroundTop), bottom = Color::FromHex(kBackgroundBottom);
        std::vector<uint32_t> pixels(static_cast<size_t>(kStrip) * h);
        for (int y = 0; y < h; ++y) {
            // Row 0 is the top colour and row h - 1 the bottom one. A window one pixel high would
            // divide by zero, so it takes the top colour.
            Color c = top.Lerp(bottom, h > 1 ? static_cast<float>(y) / (h - 1) : 0.0f);
            uint32_t cell[4];
            for (int x = 0; x < 4; ++x) {
                // The thresholds run from 1/32 to 31/32 and the sum is cut to a whole number. A
                // channel at 100.3 thus becomes 101 in the 5 of 16 cells whose threshold is at
                // least 0.7, and 100 in the others, which averages close to 100.3.
                float dither = (kBayer[y & 3][x] + 0.5f) / 16.0f;
                auto channel = [&](float v) { return static_cast<uint32_t>(std::min(255.0f, v * 255.0f + dither)); };
                cell[x] = 0xFF000000u | channel(c.r) << 16 | channel(c.g) << 8 | channel(c.b);
            }
            uint32_t* row = pixels.data() + static_cast<size_t>(y) * kStrip;
            for (int x = 0; x < kStrip; ++x) row[x] = cell[x & 3];
        }
        SDL_UpdateTexture(background, nullptr, pixels.data(), kStrip * 4);
        SDL_SetTextureBlendMode(background, SDL_BLENDMODE_NONE);
    }
    const SDL_Rect window{0, 0, w, h};
    SDL_Rect wanted = window;
    // An area wholly outside the window needs no drawing, which counts as success, so the caller
    // does not fall back to the plain colour.
    if (only && !SDL_IntersectRect(only, &window, &wanted)) return true;
    bool drawn = true;
    // Starts at the strip edge at or before the area, to keep the dither pattern in place. For x
    // 100..150 the first strip starts at 64 and gives its columns 36..63, the second starts at 128
    // and gives 0..21.
    for (int x0 = wanted.x - wanted.x % kStrip; x0 < wanted.x + wanted.w; x0 += kStrip) {
        const SDL_Rect strip{x0, 0, kStrip, h};
        SDL_Rect part;
        if (!SDL_IntersectRect(&strip, &wanted, &part)) continue;
        const SDL_Rect src{part.x - x0, part.y, part.w, part.h};
        // The copy stands before the && so that one failed strip does not stop the rest.
        drawn = SDL_RenderCopy(renderer, background, &src, &part) == 0 && drawn;
    }
    return drawn;
}

// Repaints the whole window. The clip is lifted first, or the last one set would cut the
// background.
void Renderer::BeginFrame() {
    BeginPartialFrame();
    if (!DrawBackground()) {
        SDL_SetRenderDrawColor(renderer, 0x1B, 0x1F, 0x3B, 255);
        SDL_RenderClear(renderer);
    }
}

// Opens a frame over the pixels already there: nothing is cleared, and each part to be redrawn is
// then started with BeginArea.
void Renderer::BeginPartialFrame() {
    UpdateOutputSize();
    inFrame = true;
    clip.reset();
    area.reset();
    ApplyClip();
}

void Renderer::BeginArea(const SDL_Rect& drawn) {
    clip.reset();
    // Set before the background is drawn, and held until the next BeginArea or the frame's end, so
    // a later SetClipRect can narrow the drawing but not widen it past the area.
    area = drawn;
    ApplyClip();
    if (!DrawBackground(&drawn)) {
        // The plain colour must replace the old pixels here, not blend with them.
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer, 0x1B, 0x1F, 0x3B, 255);
        SDL_RenderFillRect(renderer, &drawn);
    }
}

// With a list of areas and a window that keeps its pixels, only those areas are sent to the
// screen; otherwise the whole frame is presented. A capture that cannot wait is read before
// presenting, because the back buffer's contents are not defined afterwards.
void Renderer::EndFrame(const std::vector<SDL_Rect>* areas) {
    clip.reset();
    area.reset();
    ApplyClip();
    // A window that keeps its pixels still holds this frame when it is asked for; reading back every
    // frame would cost more than drawing the areas that changed.
    if (captureFrames && KeepsPixels()) lastFrameUnread = true;
    else if (captureFrames) ReadPixels(lastFrame);
    // SDL gives no window for a renderer that draws to a bare surface, and such a one takes the
    // present path too.
    SDL_Window* window = areas && KeepsPixels() ? SDL_RenderGetWindow(renderer) : nullptr;
    if (window) {
        // Straight from the window's surface: only the areas drawn are sent to the screen.
        SDL_RenderFlush(renderer);
        // The flush above must come first: SDL queues draw calls, and the surface holds the frame
        // only once they have run. An empty list sends nothing, as nothing has changed.
        if (!areas->empty()) SDL_UpdateWindowSurfaceRects(window, areas->data(), static_cast<int>(areas->size()));
    } else {
        SDL_RenderPresent(renderer);
    }
    inFrame = false;
    sprites.EndFrame();
    texts.EndFrame();
}

// The rectangle is stored without the shake, which ApplyClip adds.
void Renderer::SetClipRect(std::optional<SDL_FRect> pixelRect) {
    clip = pixelRect;
    ApplyClip();
}

// Works out the one clip rectangle SDL gets: the area, the caller's clip, or the overlap of both.
// The area is in final window pixels, so the shake moves only the clip.
void Renderer::ApplyClip() {
    std::optional<SDL_Rect> cut = area;
    if (clip) {
        SDL_FRect r = Offset(*clip, shake);
        // Rounds outwards, so pixels the clip covers in part stay drawable: x 10.4 with width 5.2
        // becomes 10..16.
        int x0 = static_cast<int>(std::floor(r.x)), y0 = static_cast<int>(std::floor(r.y));
        int x1 = static_cast<int>(std::ceil(r.x + r.w)), y1 = static_cast<int>(std::ceil(r.y + r.h));
        SDL_Rect c{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
        // No overlap means nothing may be drawn. The empty rectangle set here is turned into the
        // off-screen pixel below, not into an unclipped window.
        if (cut && !SDL_IntersectRect(&c, &*cut, &c)) c = {};
        cut = c;
    }
    if (!cut) {
        appliedClip.reset();
        SDL_RenderSetClipRect(renderer, nullptr);
        return;
    }
    // SDL treats an empty clip rectangle as no clipping, so an empty area becomes one off-screen pixel.
    if (cut->w <= 0 || cut->h <= 0) cut = SDL_Rect{-2, -2, 1, 1};
    // Remembered for CopyClipped, which has to know whether the clip will cut a stretched copy.
    appliedClip = cut;
    SDL_RenderSetClipRect(renderer, &*cut);
}

// Names a part that something opaque will cover, so that FillVisible can leave it out; passing
// nothing clears it.
void Renderer::SetHiddenRect(std::optional<SDL_FRect> pixelRect) {
    hidden.reset();
    if (!pixelRect) return;
    // Only pixels the cover paints whole count as hidden, so its edges shrink to whole pixels.
    SDL_FRect r = Offset(*pixelRect, shake);
    float x0 = std::ceil(r.x), y0 = std::ceil(r.y), x1 = std::floor(r.x + r.w), y1 = std::floor(r.y + r.h);
    // A cover holding no whole pixel hides nothing. One at x 10.4 with width 5.2 hides 11..15.
    if (x1 > x0 && y1 > y0) hidden = SDL_FRect{x0, y0, x1 - x0, y1 - y0};
}

// The software renderer truncates a rectangle's corner and size apart, so two pieces that meet at a
// fraction of a pixel can leave the pixel between them bare; rounding both edges makes neighbours meet.
// A piece thinner than a pixel keeps one, as the software renderer gives it.
SDL_FRect Renderer::OnWholePixels(const SDL_FRect& r) const {
    // The negated comparisons also let a NaN size through here, before any rounding.
    if (!software || !(r.w > 0) || !(r.h > 0)) return r;
    // Both edges are rounded, and the size follows from them. A piece from 0.6 to 10.2 would be
    // truncated to 0..9 and leave pixel 9 bare before a neighbour starting at 10.2; rounded it is
    // 1..10 and the neighbour starts at 10.
    const float x0 = std::round(r.x), y0 = std::round(r.y);
    return {x0, y0, std::max(1.0f, std::round(r.x + r.w) - x0), std::max(1.0f, std::round(r.y + r.h) - y0)};
}

// Fills with the draw colour and blend mode the caller has already set, leaving out the hidden
// part under the software renderer.
void Renderer::FillVisible(const SDL_FRect& unsnapped) {
    if (makingOnly) return;
    const SDL_FRect given = OnWholePixels(unsnapped);
    if (given.w <= 0 || given.h <= 0) return;
    if (!hidden || !software) {
        SDL_RenderFillRectF(renderer, &given);
        return;
    }
    // Whole pixels already: the bands keep exactly those pixels.
    const SDL_FRect& r = given;
    const SDL_FRect& h = *hidden;
    // The overlap of fill and cover. With a fill of 0..100 both ways and a cover at x 20..60, y
    // 30..70, the bands are 100x30 above and below, 20x40 to the left and 40x40 to the right: 8400
    // pixels instead of 10000.
    float hx0 = std::max(r.x, h.x), hy0 = std::max(r.y, h.y);
    float hx1 = std::min(r.x + r.w, h.x + h.w), hy1 = std::min(r.y + r.h, h.y + h.h);
    if (hx1 <= hx0 || hy1 <= hy0) {
        SDL_RenderFillRectF(renderer, &r);
        return;
    }
    // Up to four bands round the hidden part: above, below, then left and right of it.
    SDL_FRect bands[4] = {{r.x, r.y, r.w, hy0 - r.y},
                          {r.x, hy1, r.w, r.y + r.h - hy1},
                          {r.x, hy0, hx0 - r.x, hy1 - hy0},
                          {hx1, hy0, r.x + r.w - hx1, hy1 - hy0}};
    // The bands do not overlap, or a translucent colour would be laid twice. Those with no size
    // arise where the cover reaches the fill's edge.
    for (const SDL_FRect& band : bands)
        if (band.w > 0 && band.h > 0) SDL_RenderFillRectF(renderer, &band);
}

// Goes straight to SDL, with neither the whole-pixel rounding nor the hidden part that FillVisible
// applies.
void Renderer::FillRect(SDL_FRect pixelRect, Color color) {
    if (color.a <= 0.0f || pixelRect.w <= 0 || pixelRect.h <= 0) return;
    SDL_Color c = ToSdl(color);
    SDL_SetRenderDrawBlendMode(renderer, BlendFor(c.a));
    SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
    SDL_FRect r = Offset(pixelRect, shake);
    SDL_RenderFillRectF(renderer, &r);
}

void Renderer::DrawTriangles(const SDL_Vertex* vertices, int count, const int* indices, int indexCount, SDL_Texture* texture) {
    if (makingOnly || !vertices || count <= 0) return;
    // The caller's vertices are const, so the shake is added to a copy; the member vector keeps
    // its memory from call to call.
    scratch.assign(vertices, vertices + count);
    for (SDL_Vertex& v : scratch) {
        v.position.x += shake.x;
        v.position.y += shake.y;
    }
    // Without indices SDL takes the vertices three by three, in order.
    SDL_RenderGeometry(renderer, texture, scratch.data(), count, indices, indices ? indexCount : 0);
}

void Renderer::DrawText(const TextTexture& text, SDL_FRect pixelRect, Color color, float rotationDegrees) {
    if (!text.texture || color.a <= 0.0f) return;
    DrawTexture(text.texture, text.width, text.height, Offset(pixelRect, shake), ToSdl(color), {}, rotationDegrees);
}

// Chooses how a sprite is drawn: an image file first, then nine slices for upright rounded shapes,
// a plain fill for an upright square, and a whole raster for what remains. When a cache hands back
// no texture, the sprite is left out of this frame.
void Renderer::DrawSprite(const Sprite& sprite, SDL_FRect pixelRect, Color tint, const FillSpec& fill, float rotationDegrees) {
    // Written as negations so that a NaN size is refused as well.
    if (tint.a <= 0.0f || !(pixelRect.w > 0) || !(pixelRect.h > 0)) return;
    if (fill.type != FillType::Simple && !(fill.amount > 0.0f)) return;
    SDL_FRect rect = Offset(pixelRect, shake);
    SDL_Color color = ToSdl(tint);
    if (!sprite.imagePath.empty()) {
        if (const SpriteCache::Texture* image = sprites.Image(sprite.imagePath)) {
            DrawTexture(image->texture, image->width, image->height, rect, color, fill, rotationDegrees);
        }
        // Returns even when there was no image: a sprite with a path does not fall back to its
        // shape.
        return;
    }
    const bool rounded = sprite.shape == SpriteShape::RoundedRect || sprite.shape == SpriteShape::Shadow;
    if (rounded && rotationDegrees == 0.0f && fill.type != FillType::Radial360) {
        // A radius beyond half the shorter side would make the corners overlap: 30 on a 100x40
        // rectangle becomes 20, which gives a pill.
        float radius = std::min(sprite.param, std::min(rect.w, rect.h) * 0.5f);
        const SpriteCache::Texture* slices = sprites.NineSlice(sprite.shape, radius);
        if (!slices) return;
        // A shadow's corners reach a blur past the caster's: on a round button or a pill they would
        // overlap and be squeezed square, so such a shadow is rasterised whole below.
        const bool squeezed = slices->spread > 0 && slices->corner > std::min(rect.w, rect.h) * 0.5f + slices->spread;
        // The limit is half the shorter side with the spread added. For a side of 40 and a spread
        // of 10 it is 30, so a corner of 30 still fits and one of 31 does not.
        if (!squeezed) {
            DrawNineSlice(*slices, rect, color, fill);
            return;
        }
    }
    // A turned or radially filled square falls through to the raster below, as a plain SDL fill
    // can do neither.
    if (sprite.shape == SpriteShape::Square && rotationDegrees == 0.0f && fill.type != FillType::Radial360) {
        SDL_FRect part = FillArea(rect, fill);
        SDL_SetRenderDrawBlendMode(renderer, BlendFor(color.a));
        SDL_SetRenderDrawColor(renderer, color.r, color.g, color.b, color.a);
        FillVisible(part);
        return;
    }
    // Turned or radially filled rounded shapes are rasterised whole: turned pieces would show seams.
    if (sprite.shape == SpriteShape::Shadow) {
        // The raster has to hold the blur on both sides: a blur of 7.2 rounds up to 8, and a
        // shadow 100 wide becomes 116.
        float spread = std::ceil(ShadowBlur(sprite.param));
        rect = {rect.x - spread, rect.y - spread, rect.w + 2 * spread, rect.h + 2 * spread};
    }
    if (const SpriteCache::Texture* shape = sprites.Shape(sprite.shape, rect.w, rect.h, sprite.param)) {
        // A baked copy already carries the tint, so it is drawn in white. A radial fill colours
        // its vertices instead, and a shape with no baked copy is tinted by SDL.
        SDL_Texture* baked = fill.type == FillType::Radial360 ? nullptr : sprites.Tinted(*shape, color);
        if (baked) DrawTexture(baked, shape->width, shape->height, rect, SDL_Color{255, 255, 255, 255}, fill, rotationDegrees);
        else DrawTexture(shape->texture, shape->width, shape->height, rect, color, fill, rotationDegrees);
    }
}

void Renderer::DrawTexture(SDL_Texture* texture, int texWidth, int texHeight, SDL_FRect rect, SDL_Color tint, const FillSpec& fill,
                           float angle) {
    if (makingOnly) return;
    // A radial fill of 1 or more shows the whole picture, so it takes the ordinary copy.
    if (fill.type == FillType::Radial360 && fill.amount < 1.0f) {
        DrawRadial(texture, rect, tint, fill, angle);
        return;
    }
    // SDL keeps these on the texture, which other draws share, so they are set before each copy.
    SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(texture, tint.a);
    // The pivot is the centre of the whole rectangle, not of the filled part, so a half-filled
    // picture turns just as the full one does.
    SDL_FPoint pivot{rect.x + rect.w * 0.5f, rect.y + rect.h * 0.5f};
    CopyClipped(texture, {0, 0, static_cast<float>(texWidth), static_cast<float>(texHeight)}, rect, FillArea(rect, fill), pivot, angle);
}

// Copies the part of src that is still seen once dst is cut by fillRect. Both are given before
// turning; the angle then turns the cut piece about the pivot.
void Renderer::CopyClipped(SDL_Texture* texture, SDL_FRect src, SDL_FRect dst, const SDL_FRect& fillRect, SDL_FPoint pivot, float angle) {
    float x0 = std::max(dst.x, fillRect.x), y0 = std::max(dst.y, fillRect.y);
    float x1 = std::min(dst.x + dst.w, fillRect.x + fillRect.w), y1 = std::min(dst.y + dst.h, fillRect.y + fillRect.h);
    if (angle == 0.0f) {
        const SDL_FRect snapped = OnWholePixels({x0, y0, x1 - x0, y1 - y0});
        x0 = snapped.x, y0 = snapped.y, x1 = snapped.x + snapped.w, y1 = snapped.y + snapped.h;
    }
    if (x1 <= x0 || y1 <= y0) return;
    // Carries the cut over to the texture. With 100 texels shown 200 pixels wide the scale is 0.5,
    // so a fill that shows the first 50 pixels takes texels 0..25.
    float sx = src.w / dst.w, sy = src.h / dst.h;
    SDL_FRect part{x0, y0, x1 - x0, y1 - y0};
    float u0 = src.x + (x0 - dst.x) * sx, v0 = src.y + (y0 - dst.y) * sy;
    float u1 = src.x + (x1 - dst.x) * sx, v1 = src.y + (y1 - dst.y) * sy;
    // SDL takes whole texels for the source. Rounding can bring both edges together, so at least
    // one texel is kept, or the piece would vanish.
    int iu0 = static_cast<int>(std::lround(u0)), iv0 = static_cast<int>(std::lround(v0));
    SDL_Rect srcRect{iu0, iv0, std::max(1, static_cast<int>(std::lround(u1)) - iu0), std::max(1, static_cast<int>(std::lround(v1)) - iv0)};
    if (angle == 0.0f) {
        if (software && appliedClip) {
            // The pixels SDL's software renderer would cover: it truncates the rectangle.
            SDL_Rect covered{static_cast<int>(part.x), static_cast<int>(part.y), static_cast<int>(part.w), static_cast<int>(part.h)};
            if (!SDL_HasIntersection(&covered, &*appliedClip)) return;
            SDL_Rect inside;
            SDL_IntersectRect(&covered, &*appliedClip, &inside);
            const bool cut = !SDL_RectEquals(&inside, &covered);
            // A stretched copy the clip would cut is scaled whole first, so each pixel shows the
            // texel it would show unclipped and a partial redraw matches a full one. At its own
            // size, one texel to a pixel, it needs no such step.
            if (cut && (covered.w != srcRect.w || covered.h != srcRect.h)) {
                CopyStretchedWhole(texture, srcRect, covered);
                return;
            }
        }
        SDL_RenderCopyF(renderer, texture, &srcRect, &part);
    } else {
        // SDL counts the centre from the corner of the drawn piece, not from the window's.
        SDL_FPoint centre{pivot.x - part.x, pivot.y - part.y};
        SDL_RenderCopyExF(renderer, texture, &srcRect, &part, angle, &centre, SDL_FLIP_NONE);
    }
}

// Scales into a scratch texture, then copies that to the window at its final size, where the clip
// can cut it without changing the scaling.
void Renderer::CopyStretchedWhole(SDL_Texture* texture, const SDL_Rect& wanted, const SDL_Rect& dst) {
    int tw = 0, th = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
    SDL_Rect bounds{0, 0, tw, th}, src;
    // Rounding can take the wanted texels past the texture's edge.
    if (!SDL_IntersectRect(&wanted, &bounds, &src)) return;
    // Each side grows on its own and does not shrink, so few sizes need a new texture: 200x50
    // followed by 100x80 gives 200x80.
    if (!stretchScratch || scratchWidth < dst.w || scratchHeight < dst.h) {
        if (stretchScratch) SDL_DestroyTexture(stretchScratch);
        scratchWidth = std::max(scratchWidth, dst.w);
        scratchHeight = std::max(scratchHeight, dst.h);
        stretchScratch = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, scratchWidth, scratchHeight);
    }
    if (!stretchScratch) {
        // Without a scratch the picture is still drawn, straight to the window under the clip.
        SDL_RenderCopy(renderer, texture, &src, &dst);
        return;
    }
    Uint8 r = 255, g = 255, b = 255, a = 255;
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    // The texture is shared with other draws, so its tint and blending are read here and put back
    // once the plain copy is made.
    SDL_GetTextureColorMod(texture, &r, &g, &b);
    SDL_GetTextureAlphaMod(texture, &a);
    SDL_GetTextureBlendMode(texture, &blend);
    // Stretched plain into the scratch, then laid with the tint and blending: the two steps SDL takes
    // for a stretched copy that is tinted or blended.
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    const SDL_Rect at{0, 0, dst.w, dst.h};
    // SDL sets the window's clip aside while a texture is the target and restores it afterwards,
    // so this first copy is not cut and the last one is. The drawing goes back to the default
    // target, so this must not be called while another one is in use.
    SDL_SetRenderTarget(renderer, stretchScratch);
    SDL_RenderCopy(renderer, texture, &src, &at);
    SDL_SetRenderTarget(renderer, nullptr);
    SDL_SetTextureColorMod(texture, r, g, b);
    SDL_SetTextureAlphaMod(texture, a);
    SDL_SetTextureBlendMode(texture, blend);
    SDL_SetTextureColorMod(stretchScratch, r, g, b);
    SDL_SetTextureAlphaMod(stretchScratch, a);
    SDL_SetTextureBlendMode(stretchScratch, blend);
    // Only the corner just written is copied; the rest of the scratch may hold an earlier, larger
    // picture.
    SDL_RenderCopy(renderer, stretchScratch, &at, &dst);
}

// Gives a whole-pixel rectangle that holds what DrawSprite may touch, shake included.
SDL_Rect Renderer::SpriteBounds(const Sprite& sprite, SDL_FRect r, float rotationDegrees) const {
    r = Offset(r, shake);
    // A pixel's margin for the renderer's rounding; a shadow reaches a blur (and a pixel) further.
    float grow = 1;
    if (sprite.shape == SpriteShape::Shadow) grow += std::ceil(ShadowBlur(sprite.param)) + 1;
    if (rotationDegrees != 0.0f) {
        // A square as wide as the diagonal holds the sprite at any angle: 30x40 has a diagonal of
        // 50 and gets 50x50 about the same centre.
        float half = 0.5f * std::hypot(r.w, r.h);
        r = {r.x + r.w * 0.5f - half, r.y + r.h * 0.5f - half, 2 * half, 2 * half};
    }
    int x0 = static_cast<int>(std::floor(r.x - grow)), y0 = static_cast<int>(std::floor(r.y - grow));
    int x1 = static_cast<int>(std::ceil(r.x + r.w + grow)), y1 = static_cast<int>(std::ceil(r.y + r.h + grow));
    return {x0, y0, x1 - x0, y1 - y0};
}

// Draws corners at their own size and stretches or repeats what lies between, so one small texture
// serves rectangles of any size.
void Renderer::DrawNineSlice(const SpriteCache::Texture& slices, SDL_FRect rect, SDL_Color tint, const FillSpec& fill) {
    if (makingOnly) return;
    const float e = static_cast<float>(slices.spread);
    SDL_FRect outer{rect.x - e, rect.y - e, rect.w + 2 * e, rect.h + 2 * e};
    // Corners larger than half the outer rectangle are squeezed to meet in the middle, which
    // leaves no middle row or column.
    float corner = std::min({static_cast<float>(slices.corner), outer.w * 0.5f, outer.h * 0.5f});
    // Piece edges fall on whole pixels, so neighbouring pieces never leave a seam between them.
    const float xs[4] = {std::round(outer.x), std::round(outer.x + corner), std::round(outer.x + outer.w - corner), std::round(outer.x + outer.w)};
    const float ys[4] = {std::round(outer.y), std::round(outer.y + corner), std::round(outer.y + outer.h - corner), std::round(outer.y + outer.h)};
    const float c = static_cast<float>(slices.corner);
    const float m = static_cast<float>(slices.middle);
    // The same four cuts serve both directions of the texture: a corner of 12 and a middle of 4
    // give 0, 12, 16 and 28.
    const float us[4] = {0, c, c + m, 2 * c + m};
    // The shown area snaps to whole pixels too: a fractional edge would be truncated by the software
    // renderer and open a one-pixel gap between pieces.
    SDL_FRect shown = FillArea(outer, fill);
    float fx0 = std::round(shown.x), fy0 = std::round(shown.y);
    SDL_FRect fillRect{fx0, fy0, std::round(shown.x + shown.w) - fx0, std::round(shown.y + shown.h) - fy0};
    SDL_Texture* pieces = sprites.Tinted(slices, tint);
    if (pieces) {
        // An earlier draw may have left a tint on the baked texture, which would colour it twice.
        SDL_SetTextureColorMod(pieces, 255, 255, 255);
        SDL_SetTextureAlphaMod(pieces, 255);
    } else {
        pieces = slices.texture;
        SDL_SetTextureColorMod(pieces, tint.r, tint.g, tint.b);
        SDL_SetTextureAlphaMod(pieces, tint.a);
    }
    // For the solid pieces, which FillVisible lays in the current draw colour.
    SDL_SetRenderDrawBlendMode(renderer, BlendFor(tint.a));
    SDL_SetRenderDrawColor(renderer, tint.r, tint.g, tint.b, tint.a);
    // A rounded rectangle has no spread, and all but its four corners is one flat colour. A shadow
    // fades along its edges, so only its centre can be a plain fill.
    const bool roundedRect = slices.spread == 0;
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 3; ++i) {
            SDL_FRect dst{xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]};
            if (dst.w <= 0 || dst.h <= 0) continue;
            // Pieces that are solid inside are plain fills, much cheaper than stretching a texture.
            bool solid = roundedRect ? (i == 1 || j == 1) : (i == 1 && j == 1);
            if (solid) {
                float x0 = std::max(dst.x, fillRect.x), y0 = std::max(dst.y, fillRect.y);
                float x1 = std::min(dst.x + dst.w, fillRect.x + fillRect.w), y1 = std::min(dst.y + dst.h, fillRect.y + fillRect.h);
                SDL_FRect part{x0, y0, x1 - x0, y1 - y0};
                if (part.w > 0 && part.h > 0) FillVisible(part);
                continue;
            }
            SDL_FRect src{us[i], us[j], us[i + 1] - us[i], us[j + 1] - us[j]};
            // An edge as thick as its piece is laid in unstretched lengths where the texture has them.
            bool alongX = i == 1 && dst.h == src.h && m > 1, alongY = j == 1 && dst.w == src.w && m > 1;
            if (alongX || alongY) {
                float length = alongX ? dst.w : dst.h;
                // Repeats the middle texels, with the last length cut short: an edge of 10 with a
                // middle of 4 is laid as 4, 4 and 2.
                for (float at = 0; at < length; at += m) {
                    float piece = std::min(m, length - at);
                    SDL_FRect part = alongX ? SDL_FRect{dst.x + at, dst.y, piece, dst.h} : SDL_FRect{dst.x, dst.y + at, dst.w, piece};
                    SDL_FRect from = alongX ? SDL_FRect{src.x, src.y, piece, src.h} : SDL_FRect{src.x, src.y, src.w, piece};
                    CopyClipped(pieces, from, part, fillRect, {0, 0}, 0.0f);
                }
                continue;
            }
            CopyClipped(pieces, src, dst, fillRect, {0, 0}, 0.0f);
        }
    }
}

// Draws the filled wedge as a fan of triangles from the centre, running clockwise from the top
// along the rectangle's edge.
void Renderer::DrawRadial(SDL_Texture* texture, SDL_FRect rect, SDL_Color tint, const FillSpec& fill, float angle) {
    constexpr float kTau = 2.0f * std::numbers::pi_v<float>;
    const float sweep = std::clamp(fill.amount, 0.0f, 1.0f) * kTau;
    const SDL_FPoint centre{rect.x + rect.w * 0.5f, rect.y + rect.h * 0.5f};
    const float turn = angle * std::numbers::pi_v<float> / 180.0f;
    const float cosA = std::cos(turn), sinA = std::sin(turn);
    // A point of the rectangle's edge at an angle from the top, clockwise, in -1..1 square units.
    auto edgeAt = [](float theta) {
        float dx = std::sin(theta), dy = -std::cos(theta);
        // Pushes the point from the unit circle out to the square's edge: 45 degrees lands on the
        // corner (1, -1).
        float s = 1.0f / std::max(std::fabs(dx), std::fabs(dy));
        return SDL_FPoint{dx * s, dy * s};
    };
    // Room for the start, four corners and the end; six points make at most the five triangles fan
    // holds.
    SDL_FPoint edge[6];
    int n = 0;
    edge[n++] = edgeAt(0.0f);
    const SDL_FPoint corners[4] = {{1, -1}, {1, 1}, {-1, 1}, {-1, -1}};
    for (int k = 0; k < 4; ++k) {
        // The corners lie at 45, 135, 225 and 315 degrees, and those before the sweep's end are
        // kept. An amount of 0.5 passes two, so the edge has four points and the fan three
        // triangles. A corner exactly at the end is left to the end point.
        if ((k * 2 + 1) * kTau / 8.0f < sweep) edge[n++] = corners[k];
    }
    edge[n++] = edgeAt(sweep);
    // The vertices carry the tint, so the texture's own must be white or it would be applied
    // twice.
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    auto vertex = [&](SDL_FPoint q) {
        // Angles are measured in the square and stretched afterwards, so a quarter fill ends at
        // the middle of the right side however wide the rectangle is. Texture coordinates come
        // from the unturned point, so the picture turns with its shape.
        SDL_FPoint at{centre.x + q.x * rect.w * 0.5f, centre.y + q.y * rect.h * 0.5f};
        return SDL_Vertex{Turn(at, centre, cosA, sinA), tint, {(q.x + 1) * 0.5f, (q.y + 1) * 0.5f}};
    };
    SDL_Vertex fan[3 * 5];
    int count = 0;
    for (int i = 0; i + 1 < n; ++i) {
        fan[count++] = vertex({0, 0});
        fan[count++] = vertex(edge[i]);
        fan[count++] = vertex(edge[i + 1]);
    }
    SDL_RenderGeometry(renderer, texture, fan, count, nullptr, 0);
}

// Copies the current render target's pixels. A failure before the sizes are set leaves out
// untouched, a failed read empties its pixels.
bool Renderer::ReadPixels(FramePixels& out) const {
    int w = 0, h = 0;
    if (!renderer || SDL_GetRendererOutputSize(renderer, &w, &h) != 0 || w <= 0 || h <= 0) return false;
    out.width = w;
    out.height = h;
    out.argb.resize(static_cast<size_t>(w) * h);
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, out.argb.data(), w * 4) != 0) {
        out.argb.clear();
        return false;
    }
    // A window has no transparency; the alpha a target returns is not meaningful.
    for (uint32_t& p : out.argb) p |= 0xFF000000u;
    return true;
}

const FramePixels& Renderer::LastFrame() {
    // The read EndFrame put off happens at the first request. During a frame the window holds a
    // half-drawn picture, so the previously read frame is returned and the request stays open.
    if (lastFrameUnread && !inFrame) {
        lastFrameUnread = false;
        if (!ReadPixels(lastFrame)) lastFrame = {};
    }
    return lastFrame;
}

bool Renderer::SaveScreenshot(const std::string& path) {
    FramePixels now;
    const FramePixels* frame = &LastFrame();
    // Inside a frame, or with no captured frame to use, the picture is what has been drawn so far.
    if (inFrame || lastFrame.Empty()) {
        if (!ReadPixels(now)) {
            Log::Write("Screenshot failed: could not read the frame: " + std::string(SDL_GetError()));
            return false;
        }
        frame = &now;
    }
    // The surface borrows the frame's pixels without copying them, so the frame must stay alive
    // and unchanged until the surface is freed.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(frame->argb.data()), frame->width, frame->height, 32,
                                                              frame->width * 4, SDL_PIXELFORMAT_ARGB8888);
    // Encoded in memory first: SDL's file writes do not tell a full disk from a written file.
    std::string png;
    bool encoded = false;
    if (SDL_RWops* out = SDL_AllocRW()) {
        out->hidden.unknown.data1 = &png;
        // Each write is appended to the string. Returning the full count tells SDL that all was
        // taken.
        out->write = [](SDL_RWops* rw, const void* data, size_t size, size_t count) -> size_t {
            static_cast<std::string*>(rw->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
            return count;
        };
        // Minus one says that this stream knows no size and cannot seek; it only grows at its end.
        out->size = [](SDL_RWops*) -> Sint64 { return -1; };
        out->seek = [](SDL_RWops*, Sint64, int) -> Sint64 { return -1; };
        out->close = [](SDL_RWops* rw) {
            SDL_FreeRW(rw);
            return 0;
        };
        // The 1 has SDL_image close the stream when it is done, which runs the close above and
        // frees it.
        encoded = surface && IMG_SavePNG_RW(surface, out, 1) == 0;
    }
    SDL_FreeSurface(surface);
    if (!encoded) {
        Log::Write("Screenshot failed: " + path + ": " + IMG_GetError());
        return false;
    }
    // An empty reason means the file was written.
    if (const std::string reason = WriteFileInPlace(path, png); !reason.empty()) {
        Log::Write("Screenshot failed: cannot write " + path + ": " + reason);
        return false;
    }
    return true;
}

}  // namespace platform
