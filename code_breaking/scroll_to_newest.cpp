/*
 * Compares the row count with the previous frame's to detect growth, and reads the content's
 * offset to switch the cue.
 */
#include "code_breaking/scroll_to_newest.h"

#include "platform/core/scene_object.h"

namespace code_breaking {

void ScrollToNewest::LateUpdate() {
    platform::ScrollRect* scroll = scrollRect.Get();
    platform::RectTransform* content = scroll ? scroll->content.Get() : nullptr;
    if (!content) return;
    int rows = content->gameObject()->ChildCount();
    if (rows > seenRows) scroll->SetVerticalNormalizedPosition(0);
    // Stored after a drop too, so the next added row still counts as growth.
    seenRows = rows;
    if (platform::SceneObject* cue = moreAbove.Get()) {
        const bool hidden = content->anchoredPosition.y > 0.5f;
        if (cue->activeSelf() != hidden) cue->SetActive(hidden);
    }
}

}  // namespace code_breaking
