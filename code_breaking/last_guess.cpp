/*
 * Mirrors the newest history row into its own cells on each late update, pulling colours and texts
 * from the card it finds.
 */
#include "code_breaking/last_guess.h"

#include "code_breaking/horizontal_card.h"
#include "platform/core/scene_object.h"

namespace code_breaking {

void LastGuess::LateUpdate() {
    platform::RectTransform* rows = history.Get();
    if (!rows) return;
    HorizontalCard* newest = nullptr;
    // Later children replace earlier ones, so the last live card wins; a row being destroyed must
    // not be picked.
    for (platform::SceneObject* row : rows->gameObject()->Children())
        if (auto* card = row->GetComponent<HorizontalCard>(); card && !row->IsDestroying()) newest = card;
    if (!newest) return;
    // The shorter list sets the bound, so unmatched cells keep their look.
    for (size_t i = 0; i < imgCell.size() && i < newest->imgCell.size(); ++i) {
        platform::Image* from = newest->imgCell[i].Get();
        platform::Image* to = imgCell[i].Get();
        if (from && to) to->color = from->color;
    }
    for (size_t i = 0; i < txtCellValue.size() && i < newest->txtCellValue.size(); ++i) {
        platform::Text* from = newest->txtCellValue[i].Get();
        platform::Text* to = txtCellValue[i].Get();
        if (from && to && to->text != from->text) to->text = from->text;
    }
}

}  // namespace code_breaking
