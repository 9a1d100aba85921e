/*
 * Implements box queries on top of the centre and half-size form. The tests and the growing
 * methods first turn the box into its low and high corners, and growing rebuilds the box through
 * FromMinMax. Distance queries go through ClosestPoint, while the ray test clips the ray against
 * one axis at a time.
 */
#include "engine/math/Bounds.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

// Corners (0, 0, 0) and (4, 2, 2) give centre (2, 1, 1) and extents (2, 1, 1). Each component of
// min must not exceed that of max, or the extents turn negative and Contains fails for every
// point.
Bounds Bounds::FromMinMax(const Vec3& min, const Vec3& max) {
  return {(min + max) * 0.5f, (max - min) * 0.5f};
}

bool Bounds::Contains(const Vec3& point) const {
  const Vec3 low = min();
  const Vec3 high = max();
  return point.x >= low.x && point.x <= high.x && point.y >= low.y && point.y <= high.y &&
         point.z >= low.z && point.z <= high.z;
}

void Bounds::Encapsulate(const Vec3& point) {
  *this = FromMinMax(Vec3::Min(min(), point), Vec3::Max(max(), point));
}

void Bounds::Encapsulate(const Bounds& other) {
  *this = FromMinMax(Vec3::Min(min(), other.min()), Vec3::Max(max(), other.max()));
}

// Boxes overlap only if their ranges overlap on all three axes; equal faces count as touching.
bool Bounds::Intersects(const Bounds& other) const {
  const Vec3 low = min();
  const Vec3 high = max();
  const Vec3 otherLow = other.min();
  const Vec3 otherHigh = other.max();
  return low.x <= otherHigh.x && high.x >= otherLow.x && low.y <= otherHigh.y &&
         high.y >= otherLow.y && low.z <= otherHigh.z && high.z >= otherLow.z;
}

Vec3 Bounds::ClosestPoint(const Vec3& point) const {
  // Clamps each coordinate separately, which gives the nearest point because the box is
  // axis-aligned.
  return Vec3::Min(Vec3::Max(point, min()), max());
}

float Bounds::SqrDistance(const Vec3& point) const {
  return (ClosestPoint(point) - point).SqrMagnitude();
}

bool Bounds::IntersectRay(const Vec3& origin, const Vec3& direction, float& distance) const {
  // With a unit direction, the slab parameters below are distances in world units.
  const Vec3 unit = direction.Normalized();
  if (unit == Vec3::Zero()) return false;
  // Slabs: the ray is inside the box where it is inside all three pairs of planes at once.
  const float starts[3] = {origin.x, origin.y, origin.z};
  const float steps[3] = {unit.x, unit.y, unit.z};
  const Vec3 low = min();
  const Vec3 high = max();
  const float lows[3] = {low.x, low.y, low.z};
  const float highs[3] = {high.x, high.y, high.z};
  // Starting at 0 rejects boxes behind the origin, whose far value is negative, and gives 0 when
  // the origin is inside.
  float enter = 0;
  float leave = std::numeric_limits<float>::infinity();
  for (int axis = 0; axis < 3; ++axis) {
    // A ray parallel to this pair of planes never crosses them, so it only has to start between
    // them; dividing would give infinity or NaN.
    if (steps[axis] == 0) {
      if (starts[axis] < lows[axis] || starts[axis] > highs[axis]) return false;
      continue;
    }
    float near = (lows[axis] - starts[axis]) / steps[axis];
    float far = (highs[axis] - starts[axis]) / steps[axis];
    // A negative step meets the high plane first.
    if (near > far) std::swap(near, far);
    enter = std::max(enter, near);
    leave = std::min(leave, far);
    if (enter > leave) return false;
  }
  // Written only on a hit. From x = -5 along +x to a box spanning -1 to 1, near is 4 and far is 6,
  // so the distance is 4.
  distance = enter;
  return true;
}

}  // namespace engine
