#pragma once

#include "platform/core/handle.h"
#include "platform/ui/rect_transform.h"
#include "shell/board_layout.h"

// Lays the tic-tac-toe screen out for the window's shape (BoardLayout). In a grown column (3:4) the
// legend flanks the turn line and the game-over buttons rest at the bottom edge. Beside a wide board
// the column holds the bar, then the turn and result lines, the legend and the game-over buttons down
// its middle, with the game's menu.
class TicTacToeLayout : public BoardLayout {
public:
    platform::Handle<platform::RectTransform> topBar;
    platform::Handle<platform::RectTransform> txtTurn, txtWinner;
    platform::Handle<platform::RectTransform> gameOverButtons;
    platform::Handle<platform::RectTransform> menuCard;
    platform::Handle<platform::RectTransform> decorCross, decorNought;
    platform::Handle<platform::RectTransform> confetti;
    platform::Handle<platform::RectTransform> guideCard;  // the first-time guide's words and Skip

protected:
    void KeepPhonePlaces(PhonePlaces& phone) override;
    Room GrownRoom(const platform::CanvasRect& visible) const override;
    void LayOutGrown(const platform::CanvasRect& visible) override;
    void LayOutBeside() override;
};
