/*
 * Converts vectors and quaternions between the platform's types and Bullet's, component by
 * component, with no change of axes or scale.
 */
#pragma once

#include <btBulletDynamicsCommon.h>

#include "platform/core/math.h"

namespace platform {

inline btVector3 ToBullet(Vec3 v) { return {v.x, v.y, v.z}; }
inline btQuaternion ToBullet(Quat q) { return {q.x, q.y, q.z, q.w}; }
inline Vec3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline Quat FromBullet(const btQuaternion& q) { return {q.x(), q.y(), q.z(), q.w()}; }

}  // namespace platform
