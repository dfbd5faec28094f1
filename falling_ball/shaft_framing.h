#pragma once

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/transform.h"
#include "falling_ball/decor_scroller.h"
#include "falling_ball/shaft_view.h"

namespace Plummet {

// Keeps the camera framed for the window's shape every frame, so a resize reframes at once. The rig
// (the volumes and the spawn point that ride with the camera) stays on the rail whatever the camera's
// lift and distance, so the game plays the same at every shape; only the picture changes.
class ShaftFraming : public platform::Component {
public:
    ShaftNeeds needs;
    float fieldOfView = 40;
    float coveredTop = 0;  // canvas units the top bar takes from the window's top
    platform::Handle<platform::Transform> rig;
    // The wall and backdrop column, whose pieces must stay past the view's top before they recycle.
    platform::Handle<DecorScroller> decor;

    const ShaftView& view() const { return current; }

protected:
    void Start() override;
    void LateUpdate() override;

private:
    void Apply();
    ShaftView current{19.5f, 0, 7.1f};
    bool placed = false;
};

}  // namespace Plummet
