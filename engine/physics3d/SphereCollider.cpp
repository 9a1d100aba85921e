/*
 * Derives the scaled radius in one place, so that the Bullet shape and the closest-point query
 * agree on the sphere's size.
 */
#include "engine/physics3d/SphereCollider.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>

namespace engine {

void SphereCollider::SetRadius(float radius) {
  radius_ = radius;
  Rebuild();
}

float SphereCollider::ScaledRadius(const Vec3& scale) const {
  return std::fabs(radius_) * std::max({scale.x, scale.y, scale.z});
}

std::unique_ptr<btCollisionShape> SphereCollider::MakeShape(const Vec3& scale) {
  return std::make_unique<btSphereShape>(ScaledRadius(scale));
}

Vec3 SphereCollider::ClosestPointInShape(const Vec3& point, const Vec3& scale) const {
  const float radius = ScaledRadius(scale);
  // With a radius of 0.5 the centre comes back unchanged, so its zero vector is not normalised.
  return point.Magnitude() <= radius ? point : point.Normalized() * radius;
}

}  // namespace engine
