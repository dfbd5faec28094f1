/*
 * Measures the shown children first, then places them from the left edge of that total width.
 */
#include "code_breaking/row_layout.h"

#include <vector>

#include "platform/core/scene_object.h"
#include "platform/ui/rect_transform.h"

namespace code_breaking {

void RowLayout::Layout() {
    std::vector<platform::RectTransform*> placed;
    float total = 0;
    for (platform::SceneObject* child : gameObject()->Children()) {
        if (!child->activeSelf()) continue;
        auto* rect = dynamic_cast<platform::RectTransform*>(child->transform());
        if (!rect) continue;
        if (!placed.empty()) total += spacing;
        total += rect->sizeDelta.x;
        placed.push_back(rect);
    }
    // Three children 100 wide with spacing 30 total 360, so left starts at -180 and the centres
    // fall at -130, 0 and 130.
    float left = -total / 2;
    for (platform::RectTransform* rect : placed) {
        // Central anchors make the positions relative to the parent's middle.
        rect->anchorMin = rect->anchorMax = {0.5f, 0.5f};
        rect->pivot = {0.5f, 0.5f};
        rect->anchoredPosition = {left + rect->sizeDelta.x / 2, 0};
        left += rect->sizeDelta.x + spacing;
    }
}

}  // namespace code_breaking
