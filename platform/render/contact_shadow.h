#pragma once

#include <functional>
#include <optional>

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace platform {

// A soft dark disc on the surface below its object, so a ball reads as resting on (or hovering over)
// the floor. The surface is at groundHeight unless surfaceProbe (a scene may set it from a physics
// ray) gives the height below a point; the disc shrinks and fades as the object rises above it.
class ContactShadow : public Component {
public:
    float radius = 0.5f;
    float opacity = 0.35f;
    float groundHeight = 0;
    std::function<std::optional<float>(Vec3)> surfaceProbe;

    // The height of the surface under the object: the probe's answer, else groundHeight.
    float SurfaceHeight() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    uint64_t serial = 0;
};

}  // namespace platform
