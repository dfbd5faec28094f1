#pragma once

#include "platform/core/color.h"
#include "platform/core/component.h"
#include "platform/core/math.h"

namespace platform {

class WorldBuilder;

// A component of another layer that adds pieces to the 3D pass (particle effects). Joins the pass while
// enabled and active.
class WorldDrawable : public Component {
public:
    virtual void AddToWorld(WorldBuilder& builder) = 0;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    uint64_t serial = 0;
};

}  // namespace platform
