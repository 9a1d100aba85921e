#pragma once

#include "engine/math/Vec3.h"

namespace engine {

// An axis-aligned box: its centre and half its size along each axis. Faces count as inside.
struct Bounds {
  Vec3 center;
  Vec3 extents;

  static Bounds FromMinMax(const Vec3& min, const Vec3& max);

  Vec3 size() const { return extents * 2.0f; }
  Vec3 min() const { return center - extents; }
  Vec3 max() const { return center + extents; }

  bool Contains(const Vec3& point) const;
  // Grows the box just enough to hold the point, or the other box.
  void Encapsulate(const Vec3& point);
  void Encapsulate(const Bounds& other);
  bool Intersects(const Bounds& other) const;
  // The point of the box nearest to `point`: the point itself when it is inside.
  Vec3 ClosestPoint(const Vec3& point) const;
  // Squared distance from the box to the point; 0 inside.
  float SqrDistance(const Vec3& point) const;
  // Whether the ray from `origin` along `direction` (any length but zero) meets the box; if so,
  // `distance` is how far along the ray, in world units, it enters (0 when origin is inside).
  bool IntersectRay(const Vec3& origin, const Vec3& direction, float& distance) const;

  friend bool operator==(const Bounds&, const Bounds&) = default;
};

}  // namespace engine
