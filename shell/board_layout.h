#pragma once

#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "platform/ui/rect_transform.h"
#include "shell/shape_layout.h"

// How a board game lays itself out for the window's shape. A phone keeps the column as built. A
// window as wide as a tablet held upright (3:4) grows the board into the width as far as the height
// allows, between what the game keeps above and below it, with the legend beside the turn line. A
// wide window (16:9, 21:9) gives the board the whole height and puts the rest in a column of the
// phone's width beside it. The board, its legend and the choice are here; each game says where its
// other parts go.
class BoardLayout : public ShapeLayout {
public:
    // The board's reach from its middle, in its own units.
    float boardWidth = 0, boardBottom = 0, boardTop = 0;
    platform::Handle<platform::RectTransform> board;
    // Two entries, each a piece ("Icon") and its word ("Text") after it.
    platform::Handle<platform::RectTransform> legend, legendYou, legendAi;

    enum class Shape { Column, GrownColumn, Beside };
    struct Fit {
        Shape shape = Shape::Column;
        float scale = 1;        // the board's size over its size as built
        platform::Vec2 board;   // the board's middle, from the canvas' middle
        float columnX = 0;      // the middle of the column beside the board
    };
    const Fit& Current() const { return fit; }

protected:
    // Between which heights, from the canvas' middle, a grown column's board may reach.
    struct Room {
        float top = 0, bottom = 0;
    };
    // The game's own parts, kept as built before the first layout.
    virtual void KeepPhonePlaces(PhonePlaces& phone) = 0;
    virtual Room GrownRoom(const platform::CanvasRect& visible) const = 0;
    virtual void LayOutGrown(const platform::CanvasRect& visible) = 0;
    virtual void LayOutBeside() = 0;
    // After every layout, whatever the shape.
    virtual void LaidOut() {}

    // In a grown column: the legend either side of the turn line, at its height.
    void PlaceLegendBesideLine(float lineY, float lineWidth, float gap);
    const PhonePlaces& Phone() const { return phone; }

private:
    void LayOut(const platform::CanvasRect& visible) final;
    Fit FitFor(const platform::CanvasRect& visible) const;
    PhonePlaces phone;
    Fit fit;
};
