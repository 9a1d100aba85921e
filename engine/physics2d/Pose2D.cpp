#include "engine/physics2d/Pose2D.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/math/Quat.h"

namespace engine {
namespace {

constexpr float kDegreesPerRadian = 57.29577951308232f;

Vec2 Rotate(Vec2 v, float angle) {
  const float c = std::cos(angle);
  const float s = std::sin(angle);
  return {c * v.x - s * v.y, s * v.x + c * v.y};
}

}  // namespace

Pose2D Pose2D::Of(const Transform& transform) {
  const Vec3 position = transform.position();
  // The turn of the object's x axis in the plane, so a 3D tilt does not break it.
  const Vec3 right = transform.right();
  return {{position.x, position.y}, std::atan2(right.y, right.x)};
}

void Pose2D::ApplyTo(Transform& transform) const {
  const float z = transform.position().z;
  transform.SetPositionAndRotation(Vec3(position.x, position.y, z),
                                   Quat::AngleAxis(angle * kDegreesPerRadian, Vec3(0, 0, 1)));
}

Vec2 Pose2D::Apply(Vec2 local) const {
  return position + Rotate(local, angle);
}

Pose2D Pose2D::Relative(const Pose2D& world) const {
  return {Rotate(world.position - position, -angle), world.angle - angle};
}

}  // namespace engine
