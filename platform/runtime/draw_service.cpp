/*
 * Converts interface drawing from canvas units to window pixels and passes it to the renderer.
 * Images and text go through ToPixels, and lengths such as corner radii and font sizes are
 * multiplied by the canvas scale. Clips form a stack in pixels, so PushClip and PopClip must be
 * paired around the drawing they limit.
 */
#include "platform/runtime/draw_service.h"

#include <algorithm>
#include <cmath>

namespace platform {

SDL_FRect DrawService::ToPixels(const CanvasRect& rect) const {
    return renderer.CanvasRectToPixels(rect.x, rect.y, rect.width, rect.height);
}

void DrawService::DrawImage(const Image& image, const CanvasRect& rect, Color color) {
    // A copy, because param is rewritten in pixels below and the image must keep its own value.
    Sprite sprite = image.sprite;
    float scale = renderer.CanvasScale();
    // A corner radius of 36 at a canvas scale of 0.5 becomes 18 pixels. A ring's param is scaled
    // only when positive; other values pass through unchanged.
    if (sprite.shape == SpriteShape::RoundedRect || sprite.shape == SpriteShape::Shadow)
        sprite.param = image.cornerRadius * scale;
    else if (sprite.shape == SpriteShape::Ring && sprite.param > 0)
        sprite.param = sprite.param * scale;
    FillSpec fill;
    if (image.type == ImageType::Filled) {
        fill.type = image.fillMethod;
        fill.amount = std::clamp(image.fillAmount, 0.0f, 1.0f);
        fill.origin = image.fillOrigin;
    }
    SDL_FRect pixels = ToPixels(rect);
    // Keeps a centred square with the shorter side: a 300 by 200 box becomes 200 by 200, moved 50
    // to the right.
    if (image.preserveAspect) {
        float side = std::min(pixels.w, pixels.h);
        pixels = {pixels.x + (pixels.w - side) / 2, pixels.y + (pixels.h - side) / 2, side, side};
    }
    // The renderer turns clockwise; interface rotations are counter-clockwise like the canvas' y-up axis.
    renderer.DrawSprite(sprite, pixels, color, fill, -image.rotation);
}

void DrawService::DrawText(const Text& text, const CanvasRect& rect, Color color) {
    float scale = renderer.CanvasScale();
    SDL_FRect box = ToPixels(rect);
    // Words are laid out and rasterised at the object's own size and the picture is scaled with the
    // object, so a pulse or a bounce moves the words with their card without re-wrapping them or
    // rasterising a new size every frame.
    Vec2 grown = text.rectTransform() ? text.rectTransform()->WorldScale() : Vec2{1, 1};
    // A mirrored object has a negative scale; only its size matters here.
    grown = {std::fabs(grown.x), std::fabs(grown.y)};
    // Text this small is skipped, which also keeps the divisions by grown.x below away from zero.
    if (grown.x < 0.01f || grown.y < 0.01f) return;
    TextRequest request;
    request.text = text.text;
    request.font = text.bold ? FontStyle::Bold : FontStyle::Regular;
    request.pixelSize = std::max(1, static_cast<int>(std::lround(text.fontSize * scale)));
    // The alignment value counts row by row, three columns to a row: 5 gives column 2 and row 1,
    // the right of the middle row.
    int column = static_cast<int>(text.alignment) % 3;
    int row = static_cast<int>(text.alignment) / 3;
    request.align = column == 0 ? TextAlign::Left : column == 1 ? TextAlign::Center : TextAlign::Right;
    // The object's scale is divided out, so lines break at the same words while it grows: a 400
    // pixel box at scale 2 wraps at 200.
    request.wrapWidth = text.wrap ? std::max(1, static_cast<int>(std::lround(box.w / grown.x))) : 0;
    if (text.shrinkToFit && !text.wrap) {
        // The size that fits the line to the rectangle's width; measuring again catches the rounding.
        const float room = box.w / grown.x;
        // Text 500 wide at size 60 in a room of 400 is retried at 60 * 400 / 500 = 48. Rounding
        // down makes each try smaller than the last, and the size stops at 1.
        for (int tries = 0; tries < 4 && request.pixelSize > 1; ++tries) {
            const int width = renderer.Texts().MeasureText(request).x;
            if (static_cast<float>(width) <= room) break;
            request.pixelSize = std::max(1, static_cast<int>(std::floor(static_cast<float>(request.pixelSize) * room / static_cast<float>(width))));
        }
    }
    const TextTexture* texture = renderer.Texts().Get(request);
    if (!texture || !texture->texture) return;
    // Scales the picture back up, so alignment uses the size seen on screen.
    float w = static_cast<float>(texture->width) * grown.x;
    float h = static_cast<float>(texture->height) * grown.y;
    float x = column == 0 ? box.x : column == 1 ? box.x + (box.w - w) / 2 : box.x + box.w - w;
    float y = row == 0 ? box.y : row == 1 ? box.y + (box.h - h) / 2 : box.y + box.h - h;
    // Whole-pixel corners keep the glyphs sharp; the size stays unrounded so that scaling is
    // smooth.
    renderer.DrawText(*texture, SDL_FRect{std::round(x), std::round(y), w, h}, color);
}

void DrawService::DrawTriangles(const Vec2* points, const Color* colors, int count) {
    if (!points || !colors || count < 3) return;
    // The buffer is a member so its memory is reused from call to call.
    triangles.clear();
    // Points beyond the last full triangle are dropped: 8 points draw two triangles.
    for (int i = 0; i < count - count % 3; ++i) {
        SDL_FPoint p = renderer.CanvasToPixels(points[i].x, points[i].y);
        const Color& c = colors[i];
        triangles.push_back(SDL_Vertex{p, SDL_Color{c.R8(), c.G8(), c.B8(), c.A8()}, SDL_FPoint{0, 0}});
    }
    // The blend mode is renderer state that other drawing changes, so it is set before translucent
    // colours are drawn.
    SDL_SetRenderDrawBlendMode(renderer.Handle(), SDL_BLENDMODE_BLEND);
    renderer.DrawTriangles(triangles.data(), static_cast<int>(triangles.size()));
}

void DrawService::PushClip(const CanvasRect& rect) {
    SDL_FRect pixels = ToPixels(rect);
    // Each stored clip is already cut to the ones outside it, so intersecting with the top of the
    // stack is enough.
    if (!clips.empty()) {
        const SDL_FRect& outer = clips.back();
        float x0 = std::max(pixels.x, outer.x), y0 = std::max(pixels.y, outer.y);
        float x1 = std::min(pixels.x + pixels.w, outer.x + outer.w), y1 = std::min(pixels.y + pixels.h, outer.y + outer.h);
        // Rectangles that do not overlap give a negative extent, which becomes zero: spans 0 to
        // 100 and 150 to 200 give x0 = 150, x1 = 100 and width 0.
        pixels = {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
    }
    clips.push_back(pixels);
    renderer.SetClipRect(pixels);
}

void DrawService::PopClip() {
    if (!clips.empty()) clips.pop_back();
    // Brings back the enclosing clip, or removes clipping when none is left.
    renderer.SetClipRect(clips.empty() ? std::nullopt : std::optional<SDL_FRect>(clips.back()));
}

}  // namespace platform

namespace platform {

// Passing no rectangle clears the hidden area in the renderer.
void DrawService::SetHidden(std::optional<CanvasRect> rect) {
    renderer.SetHiddenRect(rect ? std::optional<SDL_FRect>(ToPixels(*rect)) : std::nullopt);
}

}  // namespace platform
