/*
 * Translates vectors, quaternions and rigid poses between engine and Bullet types through
 * overloads, so callers need not name the target type.
 */
#pragma once

#include <LinearMath/btQuaternion.h>
#include <LinearMath/btTransform.h>
#include <LinearMath/btVector3.h>

#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"

// Both sides use the same component conventions, so conversion copies components.
namespace engine {

inline btVector3 ToBullet(const Vec3& v) {
  return {v.x, v.y, v.z};
}
inline Vec3 FromBullet(const btVector3& v) {
  return {v.x(), v.y(), v.z()};
}
inline btQuaternion ToBullet(const Quat& q) {
  return {q.x, q.y, q.z, q.w};
}
inline Quat FromBullet(const btQuaternion& q) {
  return {q.x(), q.y(), q.z(), q.w()};
}
// btTransform takes the rotation first, the reverse of this parameter order; scale has no place in
// it.
inline btTransform ToBullet(const Vec3& position, const Quat& rotation) {
  return btTransform(ToBullet(rotation), ToBullet(position));
}

}  // namespace engine
