#include "code_breaking/scroll_to_newest.h"

#include "platform/core/scene_object.h"

namespace code_breaking {

void ScrollToNewest::LateUpdate() {
    platform::ScrollRect* scroll = scrollRect.Get();
    platform::RectTransform* content = scroll ? scroll->content.Get() : nullptr;
    if (!content) return;
    int rows = content->gameObject()->ChildCount();
    if (rows > seenRows) scroll->SetVerticalNormalizedPosition(0);
    seenRows = rows;
}

}  // namespace code_breaking
