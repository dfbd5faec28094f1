#pragma once

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/ui/graphics.h"
#include "platform/ui/rect_transform.h"

namespace Plummet {

// Where a point of the world shows on the canvas, through the scene's camera: none without a camera
// or a window.
std::optional<platform::Vec2> CanvasPointOf(platform::Engine& engine, platform::Vec3 world);

// While the ball is below the view, a red marker at the screen's bottom edge, under the ball, pulses
// faster the further it has fallen: the ball is there, and about to be lost.
class FallMarker : public platform::Component {
public:
    platform::Handle<platform::RectTransform> marker;
    platform::Handle<platform::Image> arrow;
    platform::Handle<platform::Image> halo;
    float edgeInset = 110;  // canvas units from the bottom edge to the marker's centre

protected:
    void LateUpdate() override;
};

// While a new ball waits to come back, the spawn point shows it coming: a ring closing in on the point
// as the wait runs out, the ball fading in inside it, and the seconds left.
class RespawnCue : public platform::Component {
public:
    platform::Handle<platform::RectTransform> cue;
    platform::Handle<platform::Image> ring;
    platform::Handle<platform::Image> ghost;
    platform::Handle<platform::Text> seconds;

protected:
    void LateUpdate() override;
};

}  // namespace Plummet
