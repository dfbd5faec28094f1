/*
 * Derives the mark from the cell's current colour on each late update, so code that repaints the
 * cell need not notify it.
 */
#include "code_breaking/hint_mark.h"

#include "code_breaking/hint_paint.h"
#include "platform/core/scene_object.h"

namespace code_breaking {

void HintMark::LateUpdate() {
    platform::Image* painted = cell.Get();
    platform::Image* shown = mark.Get();
    if (!painted || !shown) return;
    std::optional<HintKind> kind = KindOfPainted(painted->color);
    if (kind) shown->sprite.shape = MarkOf(*kind);
    // Switched only on a change.
    if (shown->gameObject()->activeSelf() != kind.has_value()) shown->gameObject()->SetActive(kind.has_value());
}

}  // namespace code_breaking
