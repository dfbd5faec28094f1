/*
 * Multiplies a graphic's colour, its tint and the caller's alpha scale into one colour and hands
 * it to the painter, dropping draws that would show nothing.
 */
#include "platform/ui/graphics.h"

#include "platform/core/scene_object.h"
#include "platform/ui/canvas.h"

namespace platform {

RectTransform* Graphic::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

namespace {
Color Tinted(const Color& c, const Color& tint, float alphaScale) {
    return {c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a * alphaScale};
}
}  // namespace

void Image::Paint(UiPainter& painter, const CanvasRect& rect, float alphaScale) {
    Color c = Tinted(color, tint, alphaScale);
    if (c.a <= 0.001f) return;
    // Only a Filled image is dropped for an empty fill; a Simple one ignores fillAmount here.
    if (type == ImageType::Filled && fillAmount <= 0) return;
    painter.DrawImage(*this, rect, c);
}

void Text::Paint(UiPainter& painter, const CanvasRect& rect, float alphaScale) {
    Color c = Tinted(color, tint, alphaScale);
    if (c.a <= 0.001f || text.empty()) return;
    painter.DrawText(*this, rect, c);
}

}  // namespace platform
