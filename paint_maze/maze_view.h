#pragma once

#include "platform/core/component.h"

namespace PM {

// Frames the camera on the level's maze for the window's shape, again whenever the visible canvas
// changes: the camera glides to the new place as it glided in.
class MazeView : public platform::Component {
public:
    float width = 1, depth = 1;  // the maze's size in tiles

    // Frames for the present window; `glideIn` starts the camera higher up and further back.
    void Frame(bool glideIn);

protected:
    void LateUpdate() override;

private:
    float framedWidth = -1, framedHeight = -1;
};

}  // namespace PM
