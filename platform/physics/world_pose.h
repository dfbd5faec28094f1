#pragma once

#include <cmath>

#include "platform/core/scene_object.h"
#include "platform/core/transform.h"

namespace platform {

// A transform's place in the world, composed in one walk up its parents (the physics sync reads every
// collider each step, so it avoids the separate walks of GetPosition, GetRotation and LossyScale).
struct WorldPose {
    Vec3 position;
    Quat rotation;
    Vec3 scale = Vec3::One();

    Vec3 Apply(Vec3 local) const { return position + rotation.Rotate(local.Scaled(scale)); }
    Vec3 AbsScale() const { return {std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)}; }
};

inline WorldPose PoseOf(const Transform& t) {
    WorldPose local{t.localPosition, t.localRotation, t.localScale};
    SceneObject* parent = t.gameObject()->Parent();
    if (!parent || !parent->transform()) return local;
    WorldPose p = PoseOf(*parent->transform());
    return {p.Apply(local.position), p.rotation * local.rotation, p.scale.Scaled(local.scale)};
}

}  // namespace platform
