#pragma once

#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "platform/ui/rect_transform.h"
#include "shell/shape_layout.h"

// Lays the tic-tac-toe screen out for the window's shape. A phone keeps the column as built. A
// window as wide as a tablet held upright (3:4) grows the board into the width as far as the height
// allows: the legend moves beside the turn line and the game-over buttons down to the bottom edge. A
// wide window (16:9, 21:9) gives the board the whole height and puts the bar, the turn and result
// lines, the legend, the game-over buttons and the game's menu in a column of the phone's width
// beside it.
class TicTacToeLayout : public ShapeLayout {
public:
    float boardSize = 940;  // the board's side in its own units

    platform::Handle<platform::RectTransform> board;
    platform::Handle<platform::RectTransform> topBar;
    platform::Handle<platform::RectTransform> txtTurn, txtWinner;
    platform::Handle<platform::RectTransform> legend, legendYou, legendAi;
    platform::Handle<platform::RectTransform> gameOverButtons;
    platform::Handle<platform::RectTransform> menuCard;
    platform::Handle<platform::RectTransform> decorCross, decorNought;
    platform::Handle<platform::RectTransform> confetti;
    platform::Handle<platform::RectTransform> guideCard;  // the first-time guide's words and Skip

    enum class Shape { Column, GrownColumn, Beside };
    struct Fit {
        Shape shape = Shape::Column;
        float scale = 1;        // the board's size over its size as built
        platform::Vec2 board;   // the board's middle, from the canvas' middle
        float columnX = 0;      // the middle of the column beside the board
    };
    const Fit& Current() const { return fit; }

protected:
    void LayOut(const platform::CanvasRect& visible) override;

private:
    void KeepPhonePlaces();
    Fit FitFor(const platform::CanvasRect& visible) const;
    void LayOutGrown(const platform::CanvasRect& visible);
    void LayOutBeside();
    PhonePlaces phone;
    Fit fit;
};
