#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/transform.h"

namespace Plummet {

// Keeps a column of world-fixed decorations (wall blocks, backdrop tiles) around the scrolling camera:
// a piece that passes out above the view moves down by the column's span, so the column never ends.
// On the camera, after its controller, so it sees this frame's position.
class DecorScroller : public platform::Component {
public:
    std::vector<platform::Handle<platform::Transform>> pieces;
    float span = 0;        // the height of the whole column
    float recycleAbove = 0;  // a piece this far above the camera moves down

protected:
    void LateUpdate() override;
};

}  // namespace Plummet
