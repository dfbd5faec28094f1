#include "tic_tac_toe/tic_tac_toe_layout.h"

using namespace platform;

namespace {

// In a grown column: the turn and result lines narrowed to their words with the legend this far from
// them, the board this far below them and above the game-over buttons, which (and the first-time
// guide's card where they come) rest this high above the bottom edge.
constexpr float kGrownLineWidth = 780;
constexpr float kGrownLegendGap = 20;
constexpr float kGrownGap = 30;
constexpr float kGrownButtonsY = 170;
// Beside the board: the lines, the legend and the game-over buttons down the column's middle.
constexpr float kBesideLineY = 230;
constexpr float kBesideLegendY = 60;
constexpr float kBesideButtonsY = -130;

}  // namespace

void TicTacToeLayout::KeepPhonePlaces(PhonePlaces& phone) {
    for (RectTransform* rect : {topBar.Get(), txtTurn.Get(), txtWinner.Get(), gameOverButtons.Get(), menuCard.Get(),
                                decorCross.Get(), decorNought.Get(), confetti.Get(), guideCard.Get()})
        phone.Keep(rect);
}

BoardLayout::Room TicTacToeLayout::GrownRoom(const CanvasRect& visible) const {
    const Placement& line = Phone().Of(txtWinner.Get());
    const Placement& buttons = Phone().Of(gameOverButtons.Get());
    return {line.anchoredPosition.y - line.sizeDelta.y / 2 - kGrownGap,
            -visible.height / 2 + kGrownButtonsY + buttons.sizeDelta.y / 2 + kGrownGap};
}

void TicTacToeLayout::LayOutGrown(const CanvasRect& visible) {
    for (RectTransform* line : {txtTurn.Get(), txtWinner.Get()})
        if (line) line->sizeDelta.x = kGrownLineWidth;
    PlaceLegendBesideLine(Phone().Of(txtTurn.Get()).anchoredPosition.y, kGrownLineWidth, kGrownLegendGap);
    for (RectTransform* rect : {gameOverButtons.Get(), guideCard.Get()})
        if (rect) rect->anchoredPosition.y = -visible.height / 2 + kGrownButtonsY;
}

void TicTacToeLayout::LayOutBeside() {
    const float x = Current().columnX;
    for (RectTransform* rect : {topBar.Get(), menuCard.Get(), decorCross.Get(), decorNought.Get(), guideCard.Get()})
        if (rect) rect->anchoredPosition.x += x;
    const float lineY = Phone().Of(txtWinner.Get()).anchoredPosition.y;
    for (RectTransform* line : {txtTurn.Get(), txtWinner.Get()})
        if (line) line->anchoredPosition = {x, kBesideLineY};
    if (RectTransform* rect = legend.Get()) rect->anchoredPosition = {x, kBesideLegendY};
    if (RectTransform* rect = gameOverButtons.Get()) rect->anchoredPosition = {x, kBesideButtonsY};
    if (RectTransform* rect = confetti.Get())
        rect->anchoredPosition = {x, Phone().Of(rect).anchoredPosition.y - lineY + kBesideLineY};
}
