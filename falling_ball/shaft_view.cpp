#include "falling_ball/shaft_view.h"

#include <algorithm>
#include <cmath>

namespace Plummet {

ShaftView FrameShaft(float aspect, float coveredShare, float fieldOfView, const ShaftNeeds& needs) {
    const float tanHalf = std::tan(fieldOfView * 3.14159265f / 360.0f);
    aspect = std::clamp(aspect, 0.2f, 5.0f);
    coveredShare = std::clamp(coveredShare, 0.0f, 0.5f);
    // Below the bar the screen runs from -1 to 1 - 2 x share in the view's own measure (y up).
    const float usable = 2 - 2 * coveredShare;
    // The walls' near faces decide the width: they are wallFront nearer the camera than the bars.
    const float byWidth = needs.halfWidth / (aspect * tanHalf) + needs.wallFront;
    const float byHeight = (needs.top - needs.bottom) / (usable * tanHalf);
    ShaftView view;
    view.distance = std::max(byWidth, byHeight);
    view.halfHeight = view.distance * tanHalf;
    // The hazard's top edge on the bar's lower edge; anything spare goes below.
    view.lift = needs.top - (1 - 2 * coveredShare) * view.halfHeight;
    return view;
}

}  // namespace Plummet
