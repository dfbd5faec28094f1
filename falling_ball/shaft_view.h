#pragma once

namespace Plummet {

// What the view must hold, in world units about the rail (the point the camera travels along, at the
// bars' depth): the shaft's width with a strip of wall either side, from the top hazard down to the
// deepest place the game needs shown.
struct ShaftNeeds {
    float halfWidth = 3.75f;  // the walls' inner faces are at 3.3
    float wallFront = 1.2f;   // the wall blocks stand this far out towards the camera
    float top = 5.5f;         // the top hazard's upper edge, which meets the top bar's lower edge
    float bottom = -7.1f;
};

struct ShaftView {
    float distance = 19.5f;   // from the camera to the bars' plane
    float lift = 0;           // the camera's height above the rail
    float halfHeight = 7.1f;  // half the view's height at the bars' plane
};

// The nearest camera that shows the whole of needs below the top bar on a window of this aspect (width
// / height) whose top coveredShare of the height the bar takes: tall windows fit the width and see
// further down, wide ones fit the height and see more wall at the sides.
ShaftView FrameShaft(float aspect, float coveredShare, float fieldOfView, const ShaftNeeds& needs = {});

}  // namespace Plummet
