#include "paint_maze/maze_layout.h"

#include <algorithm>

#include "platform/ui/canvas.h"
#include "platform/ui/ui_builder.h"

namespace PM {

using namespace platform;

namespace {

constexpr float kMargin = 60, kGap = 40;
constexpr float kWideFrom = 1.2f;      // width against height from which a window is wide
constexpr float kWidestMaze = 1.3f;    // the maze's part is at most this much wider than the height
constexpr float kMazeAir = 70;         // above and below the maze on a wide window

}  // namespace

SideColumn SideColumnFor(const CanvasRect& visible) {
    SideColumn column;
    if (visible.width < kWideFrom * visible.height) return column;
    const float maze = std::min(visible.width - 2 * kMargin - kGap - SideColumn::width, kWidestMaze * visible.height);
    const float left = -(maze + kGap + SideColumn::width) / 2;
    column.wide = true;
    column.mazeLeft = left;
    column.mazeRight = left + maze;
    column.sideX = left + maze + kGap + SideColumn::width / 2;
    return column;
}

FramingLook FramingFor(const CanvasRect& visible) {
    // Canvas units the level bar and its clock take from the top of a phone's screen, with a little air.
    constexpr float barRoom = 370;
    FramingLook look;
    if (visible.height <= 0 || visible.width <= 0) return look;
    const SideColumn column = SideColumnFor(visible);
    if (!column.wide) {
        // Below the bar with its clock (a share of the screen that shrinks as a tall window shows more
        // canvas) and out to the sides less a slim margin.
        look.top = 1 - 2 * barRoom / visible.height;
        return look;
    }
    look.top = 1 - 2 * kMazeAir / visible.height;
    look.bottom = -look.top;
    const float half = visible.width / 2;
    look.centre = (column.mazeLeft + column.mazeRight) / 2 / half;
    look.side = (column.mazeRight - column.mazeLeft) / 2 / half;
    return look;
}

void MazeLayout::Add(SceneObject* object) {
    if (object) pieces.push_back({Handle<RectTransform>(ui::Rect(object)), false, {}, {}});
}

void MazeLayout::Add(SceneObject* object, Vec2 inColumn) {
    if (object) pieces.push_back({Handle<RectTransform>(ui::Rect(object)), true, inColumn, {}});
}

void MazeLayout::Start() {
    for (Piece& piece : pieces)
        if (RectTransform* rect = piece.rect.Get()) piece.built = rect->anchoredPosition;
    LayOut();
}

void MazeLayout::LayOut() {
    const CanvasRect& visible = CanvasArea::Of(GetEngine()).visible;
    if (visible.width == laidOutWidth && visible.height == laidOutHeight) return;
    laidOutWidth = visible.width, laidOutHeight = visible.height;
    const SideColumn column = SideColumnFor(visible);
    for (const Piece& piece : pieces) {
        RectTransform* rect = piece.rect.Get();
        if (!rect) continue;
        if (!column.wide) rect->anchoredPosition = piece.built;
        else if (piece.ownPlace) rect->anchoredPosition = {column.sideX + piece.inColumn.x, piece.inColumn.y};
        else rect->anchoredPosition = {column.sideX + piece.built.x, piece.built.y};
    }
    if (onMazeMoved) onMazeMoved({column.wide ? (column.mazeLeft + column.mazeRight) / 2 : 0, 0});
}

}  // namespace PM
