#pragma once

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace platform {

// Position, rotation and scale relative to the parent object. Interface objects use RectTransform,
// whose world position is in canvas units.
class Transform : public Component {
public:
    Vec3 localPosition;
    Quat localRotation;
    Vec3 localScale = Vec3::One();

    virtual Vec3 GetPosition() const;
    virtual void SetPosition(Vec3 world);
    Quat GetRotation() const;
    void SetRotation(Quat world);
    Vec3 LossyScale() const;

    Transform* Parent() const;
    // Maps a point of this transform's local space into world space.
    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;
    Vec3 Forward() const { return GetRotation().Rotate({0, 0, 1}); }
};

}  // namespace platform
