#include "four_in_a_row/table_layout.h"

#include <algorithm>

#include "four_in_a_row/game_over_buttons.h"
#include "four_in_a_row/game_over_sheet.h"
#include "platform/core/engine.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_builder.h"

using namespace platform;
using platform::ui::Rect;

namespace FIAR {

namespace {

constexpr float kMargin = 60;
// The narrowest window that takes the legend beside the turn line: the phone's column below it.
constexpr float kGrownWidth = 1400;
// Beside the board in a grown column: the turn line's card narrowed to its words, the legend's
// entries this far from it.
constexpr float kGrownCardWidth = 720;
constexpr float kGrownCardText = 660;
constexpr float kGrownLegendGap = 50;
// Where the board may reach in a grown column: below the turn line's card and above the buttons.
constexpr float kGrownGap = 10;
constexpr float kGrownFooterGap = 45;
// In the column beside the board: the turn line where a phone has it, under the bar, and the legend
// beneath it (hidden by the game's menu card while that shows, as on a phone).
constexpr float kBesideLegendY = 440;
// In a grown column the first-time guide's card lies over the buttons, as on a phone.
constexpr float kGrownGuideY = 170;

void MoveX(RectTransform* rect, float dx) {
    if (rect) rect->anchoredPosition.x += dx;
}

void SetWidth(RectTransform* rect, float width) {
    if (rect) rect->sizeDelta.x = width;
}

}  // namespace

void TableLayout::KeepPhonePlaces() {
    for (RectTransform* rect : {board.Get(), topBar.Get(), statusCard.Get(), legend.Get(), legendYou.Get(),
                                legendAi.Get(), btnOpenColorDrawer.Get(), btnDifficulty.Get(), difficultyCard.Get(),
                                menuCard.Get(), confetti.Get(), guideCard.Get()})
        phone.Keep(rect);
    phone.Keep(colorDrawerHolder.Get(), true);
    if (RectTransform* card = statusCard.Get())
        for (SceneObject* line : card->gameObject()->Children())
            if (line->name != "Face" && line->name != "Shadow") phone.Keep(Rect(line));
    for (RectTransform* entry : {legendYou.Get(), legendAi.Get()})
        if (entry)
            for (SceneObject* part : entry->gameObject()->Children()) phone.Keep(Rect(part));
}

TableLayout::Fit TableLayout::FitFor(const CanvasRect& visible) const {
    Fit column;
    if (visible.width < kGrownWidth) return column;
    const Vec2 reach{boardWidth, boardTop - boardBottom};

    // A grown column: the board between the turn line's card and the buttons, as wide as the window allows.
    Fit grown{Shape::GrownColumn};
    const Placement& card = phone.Of(statusCard.Get());
    const Placement& footer = phone.Of(btnOpenColorDrawer.Get());
    const float top = card.anchoredPosition.y - card.sizeDelta.y / 2 - kGrownGap;
    const float bottom = -visible.height / 2 + footer.anchoredPosition.y + footer.sizeDelta.y / 2 + kGrownFooterGap;
    grown.scale = std::min((top - bottom) / reach.y, (visible.width - 2 * kMargin) / reach.x);
    grown.board = {0, top - boardTop * grown.scale};

    // Beside: the board at the window's whole height, the column of the phone's width beside it.
    const BesideBoard beside = PlaceBesideBoard(visible, reach, Canvas::width, kMargin);
    Fit wide{Shape::Beside, beside.scale};
    wide.board = {beside.boardX, -(boardTop + boardBottom) / 2 * beside.scale};
    wide.columnX = beside.columnX;

    const Fit& best = wide.scale > grown.scale ? wide : grown;
    return best.scale > 1 ? best : column;
}

void TableLayout::LayOut(const CanvasRect& visible) {
    if (phone.Empty()) KeepPhonePlaces();
    phone.Restore();
    if (RectTransform* you = legendYou.Get()) PlaceLegendAsBuilt(*you);
    fit = FitFor(visible);
    if (fit.shape != Shape::Column)
        if (RectTransform* rect = board.Get()) {
            rect->anchoredPosition = fit.board;
            rect->localScale = {fit.scale, fit.scale, 1};
        }
    if (fit.shape == Shape::GrownColumn) LayOutGrown(visible);
    if (fit.shape == Shape::Beside) LayOutBeside();
    laidOutSheet = nullptr;
    LayOutSheet();
}

void TableLayout::LayOutGrown(const CanvasRect& visible) {
    RectTransform* card = statusCard.Get();
    if (!card) return;
    SetWidth(card, kGrownCardWidth);
    for (SceneObject* line : card->gameObject()->Children())
        if (line->name != "Face" && line->name != "Shadow") SetWidth(Rect(line), kGrownCardText);
    // The legend either side of the card, like the two sides of a match.
    if (RectTransform* rect = legend.Get()) rect->anchoredPosition.y = card->anchoredPosition.y;
    if (legendYou && legendAi) PlaceLegendBeside(*legendYou, *legendAi, kGrownCardWidth / 2, kGrownLegendGap);
    if (RectTransform* rect = guideCard.Get()) rect->anchoredPosition.y = -visible.height / 2 + kGrownGuideY;
}

void TableLayout::LayOutBeside() {
    const float x = fit.columnX;
    for (RectTransform* rect : {topBar.Get(), statusCard.Get(), btnOpenColorDrawer.Get(), btnDifficulty.Get(),
                                colorDrawerHolder.Get(), difficultyCard.Get(), menuCard.Get(), confetti.Get(),
                                guideCard.Get()})
        MoveX(rect, x);
    if (RectTransform* rect = legend.Get()) rect->anchoredPosition = {x, kBesideLegendY};
}

void TableLayout::LayOutSheet() {
    GameOverButtons* buttons = GameOverButtons::Instance.Get(GetEngine());
    SceneObject* sheet = buttons ? buttons->gameObject() : nullptr;
    if (!sheet || sheet == laidOutSheet.Get()) return;
    laidOutSheet = sheet;
    LayOutGameOverSheet(*sheet, fit.shape == Shape::GrownColumn);
    if (RectTransform* rect = Rect(sheet)) rect->anchoredPosition.x = fit.shape == Shape::Beside ? fit.columnX : 0;
}

void TableLayout::LateUpdate() {
    ShapeLayout::LateUpdate();
    LayOutSheet();
}

}  // namespace FIAR
