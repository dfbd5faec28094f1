#pragma once

#include "platform/core/color.h"
#include "platform/core/component.h"

namespace platform {

// The scene's one directional light, shining along its transform's forward, plus the ambient light
// that keeps faces turned away from it from going black. Without one the 3D pass lights from above
// and in front of the view with the same defaults.
class Light : public Component {
public:
    Color color{1.0f, 0.97f, 0.92f, 1};
    float intensity = 1;
    Color ambient{0.42f, 0.44f, 0.54f, 1};

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    uint64_t serial = 0;
};

}  // namespace platform
