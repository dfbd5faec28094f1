/*
 * Wraps the core tweens for interface targets: each function supplies a reader for the start value
 * and a writer for the steps. The component is also passed as the first argument, because the
 * lambdas hold its bare pointer and the tween must end with it.
 */
#include "platform/ui/ui_tweens.h"

namespace platform {

Tween AnchorPosTo(RectTransform* rect, Vec2 to, float duration) {
    return TweenVec3(
        rect, [rect] { return Vec3{rect->anchoredPosition.x, rect->anchoredPosition.y, 0}; },
        [rect](Vec3 v) { rect->anchoredPosition = {v.x, v.y}; }, Vec3{to.x, to.y, 0}, duration);
}

Tween AnchorPosYTo(RectTransform* rect, float y, float duration) {
    return TweenFloat(
        rect, [rect] { return rect->anchoredPosition.y; },
        [rect](float v) { rect->anchoredPosition.y = v; }, y, duration);
}

Tween FadeTo(Graphic* graphic, float alpha, float duration) {
    return TweenFloat(
        graphic, [graphic] { return graphic->color.a; }, [graphic](float v) { graphic->color.a = v; },
        alpha, duration);
}

Tween FillTo(Image* image, float amount, float duration) {
    return TweenFloat(
        image, [image] { return image->fillAmount; }, [image](float v) { image->fillAmount = v; },
        amount, duration);
}

Tween ColorTo(Graphic* graphic, Color to, float duration) {
    // The tween itself only runs from 0 to 1. The reader saves the start colour in this shared
    // Color, where the writer finds it to blend from.
    auto from = std::make_shared<Color>();
    return TweenFloat(
        graphic,
        [graphic, from] {
            *from = graphic->color;
            return 0.0f;
        },
        [graphic, from, to](float t) { graphic->color = from->Lerp(to, t); }, 1.0f, duration);
}

}  // namespace platform
