/*
 * Turns the image's fill amount into a width on every LateUpdate, hiding the image at zero.
 */
#include "shell/pill_fill.h"

#include <algorithm>

#include "platform/ui/rect_transform.h"

using namespace platform;

void PillFill::LateUpdate() {
    Image* fill = image.Get();
    auto* rect = dynamic_cast<RectTransform*>(transform());
    if (!fill || !rect) return;
    const float amount = std::clamp(fill->fillAmount, 0.0f, 1.0f);
    fill->SetEnabled(amount > 0);
    // With height 20 and fullWidth 200, 0.05 gives 20, not 10; 0.5 gives 100.
    rect->sizeDelta.x = std::max(rect->sizeDelta.y, amount * fullWidth);
}
