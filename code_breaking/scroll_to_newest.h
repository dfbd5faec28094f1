#pragma once

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/scene_object.h"
#include "platform/ui/scroll_view.h"

namespace code_breaking {

// Brings the bottom of a scroll view's content into sight whenever a row is added, so the latest
// guess is always the one shown, and shows `moreAbove` while rows are hidden above the view.
// Add it after the ScrollRect, whose late step lays the rows out first.
class ScrollToNewest : public platform::Component {
public:
    platform::Handle<platform::ScrollRect> scrollRect;
    platform::Handle<platform::SceneObject> moreAbove;

protected:
    void LateUpdate() override;

private:
    int seenRows = 0;
};

}  // namespace code_breaking
