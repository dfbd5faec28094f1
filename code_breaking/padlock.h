#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/ui/rect_transform.h"

namespace code_breaking {

// The padlock's look on solving: the shackle lifts out of the body while the completed panel is
// up, and drops back once it has gone.
class Padlock : public platform::Component {
public:
    std::vector<platform::Handle<platform::RectTransform>> shackles;
    float lift = 90;
    static constexpr float liftSeconds = 0.4f;

    // Opens for as long as `by` exists.
    void Open(platform::SceneObject* by);
    bool isOpen() const { return open; }
    // The shackles were placed anew (the window changed shape), lifted by this much: they close to there.
    void TakeRestingPlaces(float liftedBy);

protected:
    void Start() override;
    void LateUpdate() override;

private:
    void MoveShackles(float offset);
    platform::Handle<platform::SceneObject> openedBy;
    std::vector<float> closedY;
    bool open = false;
};

}  // namespace code_breaking
