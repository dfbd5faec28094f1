#pragma once

#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "platform/core/scene_object.h"
#include "platform/ui/rect_transform.h"
#include "shell/shape_layout.h"

namespace FIAR {

// Lays the table out for the window's shape. A phone keeps the column as built. A window as wide as a
// tablet held upright (3:4) grows the board into the width as far as the height allows: the legend
// moves beside the turn line, and the game-over sheet lies in one low row. A wide window (16:9,
// 21:9) gives the board the whole height and puts the bar, the turn line, the legend, the buttons,
// the drawer, the game's menus and the game-over sheet in a column of the phone's width beside it.
class TableLayout : public ShapeLayout {
public:
    // The board's reach from its middle in its own units: the frame's width and bottom, and the top
    // of a piece waiting to drop.
    float boardWidth = 1040, boardBottom = -450, boardTop = 580;

    platform::Handle<platform::RectTransform> board;
    platform::Handle<platform::RectTransform> topBar;
    platform::Handle<platform::RectTransform> statusCard;
    platform::Handle<platform::RectTransform> legend, legendYou, legendAi;
    platform::Handle<platform::RectTransform> btnOpenColorDrawer, btnDifficulty;
    platform::Handle<platform::RectTransform> colorDrawerHolder;
    platform::Handle<platform::RectTransform> difficultyCard, menuCard;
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
    void LateUpdate() override;

private:
    void KeepPhonePlaces();
    Fit FitFor(const platform::CanvasRect& visible) const;
    void LayOutGrown(const platform::CanvasRect& visible);
    void LayOutBeside();
    void LayOutSheet();
    PhonePlaces phone;
    Fit fit;
    platform::Handle<platform::SceneObject> laidOutSheet;
};

}  // namespace FIAR
