/*
 * Turns a radius, height and axis into a Bullet capsule and answers nearest-point queries on the
 * same solid. Setters store a value and rebuild the shape; the shape and the queries both take
 * their size from ScaledSize, so they agree under scaling. Bullet wants the length between the cap
 * centres, whereas the height here spans the caps.
 */
#include "engine/physics3d/CapsuleCollider.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

float Axis(const Vec3& v, int axis) {
  return axis == 0 ? v.x : axis == 1 ? v.y : v.z;
}

Vec3 AlongAxis(float length, int axis) {
  return {axis == 0 ? length : 0, axis == 1 ? length : 0, axis == 2 ? length : 0};
}

}  // namespace

void CapsuleCollider::SetRadius(float radius) {
  radius_ = radius;
  Rebuild();
}

void CapsuleCollider::SetHeight(float height) {
  height_ = height;
  Rebuild();
}

void CapsuleCollider::SetDirection(int axis) {
  direction_ = std::clamp(axis, 0, 2);
  Rebuild();
}

// The larger of the two cross scales widens the radius, since a capsule stays round. Height never
// drops below the two caps. Radius 0.5 and height 2 along Y under scale (1, 3, 2) give radius 1
// and height 6, which leaves a cylinder of 4.
void CapsuleCollider::ScaledSize(const Vec3& scale, float& radius, float& height) const {
  const int axis = std::clamp(direction_, 0, 2);
  const float across = std::max(Axis(scale, (axis + 1) % 3), Axis(scale, (axis + 2) % 3));
  radius = std::fabs(radius_) * across;
  height = std::max(std::fabs(height_) * Axis(scale, axis), 2 * radius);
}

std::unique_ptr<btCollisionShape> CapsuleCollider::MakeShape(const Vec3& scale) {
  float radius = 0;
  float height = 0;
  ScaledSize(scale, radius, height);
  const float cylinder = height - 2 * radius;
  switch (std::clamp(direction_, 0, 2)) {
    case 0:
      return std::make_unique<btCapsuleShapeX>(radius, cylinder);
    case 1:
      return std::make_unique<btCapsuleShape>(radius, cylinder);
    default:
      return std::make_unique<btCapsuleShapeZ>(radius, cylinder);
  }
}

Vec3 CapsuleCollider::ClosestPointInShape(const Vec3& point, const Vec3& scale) const {
  float radius = 0;
  float height = 0;
  ScaledSize(scale, radius, height);
  return ClosestPointOnCapsule(point, radius, height, std::clamp(direction_, 0, 2));
}

Vec3 CapsuleCollider::ClosestPointOnCapsule(const Vec3& point, float radius, float height,
                                            int axis) {
  // Half the length between the cap centres; at 0 the segment is a single point and the capsule
  // acts as a sphere.
  const float half = std::max(0.0f, height * 0.5f - radius);
  const Vec3 onSegment = AlongAxis(std::clamp(Axis(point, axis), -half, half), axis);
  const Vec3 offset = point - onSegment;
  return offset.Magnitude() <= radius ? point : onSegment + offset.Normalized() * radius;
}

}  // namespace engine
