#include "tic_tac_toe/tic_tac_toe_layout.h"

#include <algorithm>

#include "platform/core/scene_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_builder.h"

using namespace platform;
using platform::ui::Rect;

namespace {

constexpr float kMargin = 60;
// The narrowest window that takes the legend beside the turn line: the phone's column below it.
constexpr float kGrownWidth = 1400;
// In a grown column: the turn and result lines narrowed to their words with the legend this far from
// them, the board this far below them and above the game-over buttons, which rest this high above
// the bottom edge.
constexpr float kGrownLineWidth = 780;
constexpr float kGrownLegendGap = 20;
constexpr float kGrownGap = 30;
constexpr float kGrownButtonsY = 170;
// In the column beside the board: the lines, the legend and the game-over buttons down its middle.
constexpr float kBesideLineY = 230;
constexpr float kBesideLegendY = 60;
constexpr float kBesideButtonsY = -130;

}  // namespace

void TicTacToeLayout::KeepPhonePlaces() {
    for (RectTransform* rect : {board.Get(), topBar.Get(), txtTurn.Get(), txtWinner.Get(), legend.Get(), legendYou.Get(),
                                legendAi.Get(), gameOverButtons.Get(), menuCard.Get(), decorCross.Get(),
                                decorNought.Get(), confetti.Get(), guideCard.Get()})
        phone.Keep(rect);
    for (RectTransform* entry : {legendYou.Get(), legendAi.Get()})
        if (entry)
            for (SceneObject* part : entry->gameObject()->Children()) phone.Keep(Rect(part));
}

TicTacToeLayout::Fit TicTacToeLayout::FitFor(const CanvasRect& visible) const {
    Fit column;
    if (visible.width < kGrownWidth) return column;

    // A grown column: the board between the result line and the game-over buttons at the bottom.
    Fit grown{Shape::GrownColumn};
    const Placement& line = phone.Of(txtWinner.Get());
    const Placement& buttons = phone.Of(gameOverButtons.Get());
    const float top = line.anchoredPosition.y - line.sizeDelta.y / 2 - kGrownGap;
    const float bottom = -visible.height / 2 + kGrownButtonsY + buttons.sizeDelta.y / 2 + kGrownGap;
    grown.scale = std::min((top - bottom) / boardSize, (visible.width - 2 * kMargin) / boardSize);
    grown.board = {0, (top + bottom) / 2};

    // Beside: the board at the window's whole height, the column of the phone's width beside it.
    const BesideBoard beside = PlaceBesideBoard(visible, {boardSize, boardSize}, Canvas::width, kMargin);
    Fit wide{Shape::Beside, beside.scale, {beside.boardX, 0}, beside.columnX};

    const Fit& best = wide.scale > grown.scale ? wide : grown;
    return best.scale > 1 ? best : column;
}

void TicTacToeLayout::LayOut(const CanvasRect& visible) {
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
}

void TicTacToeLayout::LayOutGrown(const CanvasRect& visible) {
    for (RectTransform* line : {txtTurn.Get(), txtWinner.Get()})
        if (line) line->sizeDelta.x = kGrownLineWidth;
    // The legend either side of the lines, like the two sides of a match.
    if (RectTransform* rect = legend.Get()) rect->anchoredPosition.y = phone.Of(txtTurn.Get()).anchoredPosition.y;
    if (legendYou && legendAi) PlaceLegendBeside(*legendYou, *legendAi, kGrownLineWidth / 2, kGrownLegendGap);
    // The game-over buttons, and the first-time guide's card where they come, down at the bottom edge.
    for (RectTransform* rect : {gameOverButtons.Get(), guideCard.Get()})
        if (rect) rect->anchoredPosition.y = -visible.height / 2 + kGrownButtonsY;
}

void TicTacToeLayout::LayOutBeside() {
    const float x = fit.columnX;
    for (RectTransform* rect : {topBar.Get(), menuCard.Get(), decorCross.Get(), decorNought.Get(), guideCard.Get()})
        if (rect) rect->anchoredPosition.x += x;
    const float lineY = phone.Of(txtWinner.Get()).anchoredPosition.y;
    for (RectTransform* line : {txtTurn.Get(), txtWinner.Get()})
        if (line) line->anchoredPosition = {x, kBesideLineY};
    if (RectTransform* rect = legend.Get()) rect->anchoredPosition = {x, kBesideLegendY};
    if (RectTransform* rect = gameOverButtons.Get()) rect->anchoredPosition = {x, kBesideButtonsY};
    if (RectTransform* rect = confetti.Get())
        rect->anchoredPosition = {x, phone.Of(rect).anchoredPosition.y - lineY + kBesideLineY};
}
