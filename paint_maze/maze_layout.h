#pragma once

#include <functional>
#include <vector>

#include "paint_maze/maze_framing.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/scene_object.h"
#include "platform/ui/rect_transform.h"

namespace PM {

// Where the maze and the bar's column go on a window: on a phone (and any window not clearly wider
// than tall) the maze under the bar, across the width; on a wide window the maze in the height at the
// left and a column at its right for the bar, the clock, the prompts and the cards, the pair centred.
// Offsets are canvas units from the screen's middle.
struct SideColumn {
    bool wide = false;
    float sideX = 0;                  // the column's middle
    float mazeLeft = 0, mazeRight = 0;  // the part the maze may fill
    static constexpr float width = 1080;
};
SideColumn SideColumnFor(const platform::CanvasRect& visible);

// The part of the screen the maze may fill on that window.
FramingLook FramingFor(const platform::CanvasRect& visible);

// Moves the interface into the column on a wide window and back where the scene built it on a narrow
// one, again whenever the visible canvas changes. Each object given keeps its own offset from the
// column's middle; those with a place of their own in the column (the prompts, the hint) take it.
class MazeLayout : public platform::Component {
public:
    struct Piece {
        platform::Handle<platform::RectTransform> rect;
        bool ownPlace = false;
        platform::Vec2 inColumn;  // with ownPlace: offset from the column's middle
        platform::Vec2 built;     // the place the scene built it at (read at the start)
    };
    std::vector<Piece> pieces;
    // The first-move guide's swipe, drawn over the maze's middle.
    std::function<void(platform::Vec2 mazeMiddle)> onMazeMoved;

    void Add(platform::SceneObject* object);
    void Add(platform::SceneObject* object, platform::Vec2 inColumn);

protected:
    void Start() override;
    void LateUpdate() override { LayOut(); }

private:
    void LayOut();
    float laidOutWidth = -1, laidOutHeight = -1;
};

}  // namespace PM
