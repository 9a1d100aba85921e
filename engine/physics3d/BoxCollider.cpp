/*
 * Turns an authored full size into a Bullet box and finds closest points in it, both from the same
 * scaled half extents.
 */
#include "engine/physics3d/BoxCollider.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>

#include "engine/physics3d/BulletConvert.h"

namespace engine {

void BoxCollider::SetSize(const Vec3& size) {
  size_ = size;
  Rebuild();
}

std::unique_ptr<btCollisionShape> BoxCollider::MakeShape(const Vec3& scale) {
  // A side of 0.1 at scale 1 gives a half extent of 0.05, which caps the margin at 0.01.
  const Vec3 half = Vec3(std::fabs(size_.x), std::fabs(size_.y), std::fabs(size_.z)) * scale * 0.5f;
  auto box = std::make_unique<btBoxShape>(ToBullet(half));
  // Bullet keeps its margin inside the box; thin boxes need a thinner one.
  box->setMargin(std::min(box->getMargin(), 0.2f * std::min({half.x, half.y, half.z})));
  return box;
}

// Clamps each axis, so a point inside comes back unchanged.
Vec3 BoxCollider::ClosestPointInShape(const Vec3& point, const Vec3& scale) const {
  const Vec3 half = Vec3(std::fabs(size_.x), std::fabs(size_.y), std::fabs(size_.z)) * scale * 0.5f;
  return Vec3::Min(Vec3::Max(point, -half), half);
}

}  // namespace engine
