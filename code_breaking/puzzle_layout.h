#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/scene_object.h"
#include "platform/ui/rect_transform.h"

namespace code_breaking {

class Padlock;

// Lays the puzzle out for the window's shape, again whenever the visible canvas changes: on a phone
// (and any window too narrow for two columns) the padlock above the hint, the submit button and the
// history; on a wide window the padlock and its wheels grown to the height at the left, and the bar,
// hint, submit, history and result cards in a column beside it.
class PuzzleLayout : public platform::Component {
public:
    platform::Handle<platform::SceneObject> lock, subtitle, hint, submit, history, topBar, failedPanel;
    std::vector<platform::Handle<platform::RectTransform>> shackles;
    platform::Handle<Padlock> padlock;
    platform::Handle<platform::SceneObject> guideCard;  // the first-move guide's words and Skip

    struct Arrangement {
        bool wide = false;
        float grow = 1;     // the padlock's size against the phone's
        float lockX = 0;    // the padlock's middle, from the screen's middle
        float sideX = 0;    // the side column's middle
    };
    static Arrangement ArrangementFor(const platform::CanvasRect& visible);
    // One wheel's parts at a size (1: the phone's).
    static void PlaceWheel(platform::SceneObject& wheel, float grow);

protected:
    void Start() override;
    void LateUpdate() override { LayOut(); }

private:
    void LayOut();
    void PlaceLock(const Arrangement& arrangement);
    void PlaceSide(const Arrangement& arrangement);
    void PlaceCards(const Arrangement& arrangement);
    float laidOutWidth = -1, laidOutHeight = -1;
    size_t laidOutWheels = 0;
    platform::Vec2 guideCardBuilt;
    platform::Handle<platform::SceneObject> laidOutComplete;
};

}  // namespace code_breaking
