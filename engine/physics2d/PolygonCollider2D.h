#pragma once

#include <vector>

#include "engine/physics2d/Collider2D.h"

namespace engine {

// A convex outline of 3 to 8 points (the simulation's limit); points in any order.
class PolygonCollider2D : public Collider2D {
 public:
  static constexpr size_t kMaximumPoints = 8;

  const std::vector<Vec2>& points() const { return points_; }
  void SetPoints(std::vector<Vec2> points);

  // Adds the convex hull of `points` (in the body's frame) as one shape; false, adding nothing,
  // when they enclose no area the simulation can use.
  static bool AddConvexShape(const std::vector<Vec2>& points, ShapeList& shapes);

 protected:
  void BuildShapes(const ShapePlacement2D& placement, ShapeList& shapes) const override;

 private:
  friend void RegisterPhysics2DComponents();
  std::vector<Vec2> points_{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
};

}  // namespace engine
