/*
 * Turns the drawing calls of a picture, given in canvas units, into renderer calls in window
 * pixels. Images and text each go through a Place overload that settles the sprite or texture and
 * its pixel rectangle, and the matching bounds method uses the same overload, so both agree on the
 * position. Text picks its pixel size first, then fetches a texture and aligns it in its box.
 * Clips form a stack of pixel rectangles, so each PushClip needs its PopClip in nested order.
 */
#include "platform/runtime/draw_service.h"

#include <algorithm>
#include <cmath>

namespace platform {

SDL_FRect DrawService::ToPixels(const CanvasRect& rect) const {
    return renderer.CanvasRectToPixels(rect.x, rect.y, rect.width, rect.height);
}

void DrawService::DrawImage(const ImageLook& image, const CanvasRect& rect, Color color) {
    PlacedImage placed = Place(image, rect);
    FillSpec fill;
    // Images of other types ignore their fill fields and keep the defaults of FillSpec.
    if (image.type == ImageType::Filled) {
        fill.type = image.fillMethod;
        fill.amount = std::clamp(image.fillAmount, 0.0f, 1.0f);
        fill.origin = image.fillOrigin;
    }
    renderer.DrawSprite(placed.sprite, placed.pixels, color, fill, placed.rotation);
}

DrawService::PlacedImage DrawService::Place(const ImageLook& image, const CanvasRect& rect) const {
    Sprite sprite = image.sprite;
    float scale = renderer.CanvasScale();
    // Works on a copy of the sprite, so the look keeps its canvas units: a corner radius of 12 at
    // canvas scale 1.5 becomes 18 pixels. A ring's param is scaled only when positive; zero or
    // less passes through unchanged.
    if (sprite.shape == SpriteShape::RoundedRect || sprite.shape == SpriteShape::Shadow)
        sprite.param = image.cornerRadius * scale;
    else if (sprite.shape == SpriteShape::Ring && sprite.param > 0)
        sprite.param = sprite.param * scale;
    SDL_FRect pixels = ToPixels(rect);
    if (image.preserveAspect) {
        // The largest centred square: a 200 by 100 rectangle at x 0 gives a 100 by 100 one at x
        // 50.
        float side = std::min(pixels.w, pixels.h);
        pixels = {pixels.x + (pixels.w - side) / 2, pixels.y + (pixels.h - side) / 2, side, side};
    }
    // The renderer turns clockwise; interface rotations are counter-clockwise like the canvas' y-up axis.
    return {sprite, pixels, -image.rotation};
}

void DrawService::DrawText(const TextSnapshot& text, const CanvasRect& rect, Color color) {
    if (std::optional<PlacedText> placed = Place(text, rect)) renderer.DrawText(*placed->texture, placed->pixels, color);
}

std::optional<DrawService::PlacedText> DrawService::Place(const TextSnapshot& shown, const CanvasRect& rect) {
    const TextLook& text = shown.look;
    float scale = renderer.CanvasScale();
    SDL_FRect box = ToPixels(rect);
    // Words are laid out and rasterised at the object's own size and the picture is scaled with the
    // object, so a pulse or a bounce moves the words with their card without re-wrapping them or
    // rasterising a new size every frame.
    const Vec2 grown{std::fabs(shown.scale.x), std::fabs(shown.scale.y)};
    // The box is divided by these scales below, so an object shrunk to almost nothing is skipped.
    if (grown.x < 0.01f || grown.y < 0.01f) return std::nullopt;
    TextRequest request;
    request.text = text.text;
    request.font = text.bold ? FontStyle::Bold : FontStyle::Regular;
    request.pixelSize = std::max(1, static_cast<int>(std::lround(text.fontSize * scale)));
    // Alignment counts along rows of three: value 5 is column 2, row 1, so right and middle.
    int column = static_cast<int>(text.alignment) % 3;
    int row = static_cast<int>(text.alignment) / 3;
    request.align = column == 0 ? TextAlign::Left : column == 1 ? TextAlign::Center : TextAlign::Right;
    // The box already includes the object's scale, so dividing restores the width at rest: 300
    // pixels at scale 0.5 wrap at 600. Zero stands for no wrapping, hence the minimum of 1 for
    // wrapped text.
    request.wrapWidth = text.wrap ? std::max(1, static_cast<int>(std::lround(box.w / grown.x))) : 0;
    if (shown.larger > 1) {
        std::optional<int> size = LargerSize(request, shown.larger, {box.w / grown.x, box.h / grown.y});
        if (!size) return std::nullopt;  // its words are not made yet: a later frame draws it
        request.pixelSize = *size;
    }
    if (text.shrinkToFit && !text.wrap) {
        // The size that fits the line to the rectangle's width; measuring again catches the rounding.
        const float room = box.w / grown.x;
        // Each pass shrinks the size by the overflow: size 90 measuring 700 in a room of 600
        // becomes 77. This runs after the larger size is chosen, so it can take that size back
        // down.
        for (int tries = 0; tries < 4 && request.pixelSize > 1; ++tries) {
            const int width = renderer.Texts().MeasureText(request).x;
            if (static_cast<float>(width) <= room) break;
            request.pixelSize = std::max(1, static_cast<int>(std::floor(static_cast<float>(request.pixelSize) * room / static_cast<float>(width))));
        }
    }
    const TextTexture* texture = renderer.Texts().Get(request);
    if (!texture || !texture->texture) return std::nullopt;
    float w = static_cast<float>(texture->width) * grown.x;
    float h = static_cast<float>(texture->height) * grown.y;
    // The object's scale is already in w and h, so the picture is aligned at its final size. Only
    // the position is rounded.
    float x = column == 0 ? box.x : column == 1 ? box.x + (box.w - w) / 2 : box.x + box.w - w;
    float y = row == 0 ? box.y : row == 1 ? box.y + (box.h - h) / 2 : box.y + box.h - h;
    return PlacedText{texture, SDL_FRect{std::round(x), std::round(y), w, h}};
}

std::optional<int> DrawService::LargerSize(TextRequest request, float larger, Vec2 room) {
    // Tried from the size asked for down towards the text's own, each new size in proportion to how far
    // the last overflowed; wrapped words can take a line more at a smaller size, so each is measured.
    const int own = request.pixelSize;
    // With an own size of 40 and larger at 1.3, the first try is 52.
    int size = std::max(own, static_cast<int>(std::lround(static_cast<float>(own) * larger)));
    for (int tries = 0; tries < 4 && size > own; ++tries) {
        request.pixelSize = size;
        const SDL_Point measured = renderer.Texts().MeasureText(request);
        // Nothing measurable ends the search and keeps the divisions below away from zero.
        if (measured.x <= 0 || measured.y <= 0) return std::nullopt;
        const float fits = std::min(room.x / static_cast<float>(measured.x), room.y / static_cast<float>(measured.y));
        if (fits >= 1) return size;
        // The tighter direction decides: size 52 measuring 500 by 60 in a room of 450 by 100 fits
        // by 0.9 and gives 46. The size - 1 bound makes each try smaller whatever the float
        // rounding.
        size = std::min(size - 1, static_cast<int>(std::floor(static_cast<float>(size) * fits)));
    }
    return own;
}

namespace {
// The far edges are exclusive: x 10 with width 30 gives x0 10 and x1 40.
PixelBox Box(const SDL_Rect& r) { return {r.x, r.y, r.x + r.w, r.y + r.h}; }

// Whole pixels round a pixel rectangle, with a pixel's margin for the renderer's rounding.
PixelBox Around(SDL_FRect r, SDL_FPoint shake, int margin) {
    // Near edges round down and far edges up, so partly covered pixels count: x 10.4, width 5.2,
    // no shake and margin 1 give 9 to 17.
    return {static_cast<int>(std::floor(r.x + shake.x)) - margin, static_cast<int>(std::floor(r.y + shake.y)) - margin,
            static_cast<int>(std::ceil(r.x + shake.x + r.w)) + margin, static_cast<int>(std::ceil(r.y + shake.y + r.h)) + margin};
}
}  // namespace

PixelBox DrawService::ImageBounds(const ImageLook& image, const CanvasRect& rect) {
    PlacedImage placed = Place(image, rect);
    return Box(renderer.SpriteBounds(placed.sprite, placed.pixels, placed.rotation));
}

PixelBox DrawService::TextBounds(const TextSnapshot& text, const CanvasRect& rect) {
    std::optional<PlacedText> placed = Place(text, rect);
    // Text that Place declines to draw yields a default box.
    return placed ? Around(placed->pixels, renderer.ShakeOffset(), 1) : PixelBox{};
}

PixelBox DrawService::TriangleBounds(const Vec2* points, int count) {
    if (!points || count < 3) return {};
    // Inverted limits, so the first point replaces all four.
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    // Points left over after the last whole triangle are ignored, as in DrawTriangles: 8 points
    // count as 6.
    for (int i = 0; i < count - count % 3; ++i) {
        SDL_FPoint p = renderer.CanvasToPixels(points[i].x, points[i].y);
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
    }
    return Around({x0, y0, x1 - x0, y1 - y0}, renderer.ShakeOffset(), 1);
}

PixelBox DrawService::ClipBounds(const CanvasRect& rect) { return Around(ToPixels(rect), renderer.ShakeOffset(), 0); }

void DrawService::DrawTriangles(const Vec2* points, const Color* colors, int count) {
    if (!points || !colors || count < 3) return;
    // The member buffer keeps its capacity between calls.
    triangles.clear();
    for (int i = 0; i < count - count % 3; ++i) {
        SDL_FPoint p = renderer.CanvasToPixels(points[i].x, points[i].y);
        const Color& c = colors[i];
        triangles.push_back(SDL_Vertex{p, SDL_Color{c.R8(), c.G8(), c.B8(), c.A8()}, SDL_FPoint{0, 0}});
    }
    // SDL blends untextured geometry by the renderer's draw blend mode, so the vertex alpha
    // depends on it.
    SDL_SetRenderDrawBlendMode(renderer.Handle(), SDL_BLENDMODE_BLEND);
    renderer.DrawTriangles(triangles.data(), static_cast<int>(triangles.size()));
}

void DrawService::PushClip(const CanvasRect& rect) {
    SDL_FRect pixels = ToPixels(rect);
    if (!clips.empty()) {
        const SDL_FRect& outer = clips.back();
        float x0 = std::max(pixels.x, outer.x), y0 = std::max(pixels.y, outer.y);
        float x1 = std::min(pixels.x + pixels.w, outer.x + outer.w), y1 = std::min(pixels.y + pixels.h, outer.y + outer.h);
        // Stores the overlap with the enclosing clip, so PopClip need only restore the top entry.
        // An outer span of 0 to 100 and a new one of 80 to 150 leave 80 to 100; rectangles that
        // don't meet leave zero size.
        pixels = {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
    }
    clips.push_back(pixels);
    renderer.SetClipRect(pixels);
}

void DrawService::PopClip() {
    if (!clips.empty()) clips.pop_back();
    // Once the stack is empty, clipping is switched off.
    renderer.SetClipRect(clips.empty() ? std::nullopt : std::optional<SDL_FRect>(clips.back()));
}

}  // namespace platform

namespace platform {

void DrawService::SetHidden(std::optional<CanvasRect> rect) {
    // The rectangle is converted at the canvas scale of this call; passing none clears it.
    renderer.SetHiddenRect(rect ? std::optional<SDL_FRect>(ToPixels(*rect)) : std::nullopt);
}

}  // namespace platform
