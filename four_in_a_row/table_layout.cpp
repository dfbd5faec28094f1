#include "four_in_a_row/table_layout.h"

#include "four_in_a_row/game_over_buttons.h"
#include "four_in_a_row/game_over_sheet.h"
#include "platform/core/engine.h"
#include "platform/ui/ui_builder.h"

using namespace platform;
using platform::ui::Rect;

namespace FIAR {

namespace {

// In a grown column: the turn line's card narrowed to its words with the legend this far from it,
// the board this far below the card and above the buttons, and the first-time guide's card over the
// buttons, as on a phone.
constexpr float kGrownCardWidth = 720;
constexpr float kGrownCardText = 660;
constexpr float kGrownLegendGap = 50;
constexpr float kGrownGap = 10;
constexpr float kGrownFooterGap = 45;
constexpr float kGrownGuideY = 170;
// Beside the board: the legend under the turn line (hidden by the game's menu card while that shows,
// as on a phone).
constexpr float kBesideLegendY = 390;

bool IsLine(const SceneObject* part) { return part->name != "Face" && part->name != "Shadow"; }

}  // namespace

void TableLayout::KeepPhonePlaces(PhonePlaces& phone) {
    for (RectTransform* rect : {topBar.Get(), statusCard.Get(), btnOpenColorDrawer.Get(), btnDifficulty.Get(),
                                difficultyCard.Get(), menuCard.Get(), confetti.Get(), guideCard.Get()})
        phone.Keep(rect);
    phone.Keep(colorDrawerHolder.Get(), true);
    if (RectTransform* card = statusCard.Get())
        for (SceneObject* line : card->gameObject()->Children())
            if (IsLine(line)) phone.Keep(Rect(line));
}

BoardLayout::Room TableLayout::GrownRoom(const CanvasRect& visible) const {
    const Placement& card = Phone().Of(statusCard.Get());
    const Placement& footer = Phone().Of(btnOpenColorDrawer.Get());
    return {card.anchoredPosition.y - card.sizeDelta.y / 2 - kGrownGap,
            -visible.height / 2 + footer.anchoredPosition.y + footer.sizeDelta.y / 2 + kGrownFooterGap};
}

void TableLayout::LayOutGrown(const CanvasRect& visible) {
    RectTransform* card = statusCard.Get();
    if (!card) return;
    card->sizeDelta.x = kGrownCardWidth;
    for (SceneObject* line : card->gameObject()->Children())
        if (IsLine(line)) Rect(line)->sizeDelta.x = kGrownCardText;
    PlaceLegendBesideLine(card->anchoredPosition.y, kGrownCardWidth, kGrownLegendGap);
    if (RectTransform* rect = guideCard.Get()) rect->anchoredPosition.y = -visible.height / 2 + kGrownGuideY;
}

void TableLayout::LayOutBeside() {
    const float x = Current().columnX;
    for (RectTransform* rect : {topBar.Get(), statusCard.Get(), btnOpenColorDrawer.Get(), btnDifficulty.Get(),
                                colorDrawerHolder.Get(), difficultyCard.Get(), menuCard.Get(), confetti.Get(),
                                guideCard.Get()})
        if (rect) rect->anchoredPosition.x += x;
    if (RectTransform* rect = legend.Get()) rect->anchoredPosition = {x, kBesideLegendY};
}

void TableLayout::LaidOut() {
    laidOutSheet = nullptr;
    LayOutSheet();
}

void TableLayout::LayOutSheet() {
    GameOverButtons* buttons = GameOverButtons::Instance.Get(GetEngine());
    SceneObject* sheet = buttons ? buttons->gameObject() : nullptr;
    if (!sheet || sheet == laidOutSheet.Get()) return;
    laidOutSheet = sheet;
    LayOutGameOverSheet(*sheet, Current().shape == Shape::GrownColumn);
    if (RectTransform* rect = Rect(sheet)) rect->anchoredPosition.x = Current().shape == Shape::Beside ? Current().columnX : 0;
}

void TableLayout::LateUpdate() {
    BoardLayout::LateUpdate();
    LayOutSheet();
}

}  // namespace FIAR
