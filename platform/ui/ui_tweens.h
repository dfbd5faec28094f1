#pragma once

#include "platform/core/tween.h"
#include "platform/ui/graphics.h"
#include "platform/ui/rect_transform.h"

namespace platform {

// Value animations of interface targets; each ends with the component it writes into.
Tween AnchorPosTo(RectTransform* rect, Vec2 to, float duration);
Tween AnchorPosYTo(RectTransform* rect, float y, float duration);
Tween FadeTo(Graphic* graphic, float alpha, float duration);
Tween FillTo(Image* image, float amount, float duration);
Tween ColorTo(Graphic* graphic, Color to, float duration);

}  // namespace platform
