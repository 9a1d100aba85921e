#pragma once

#include <vector>

#include "engine/physics2d/Collider2D.h"

namespace engine {

// An open line through two or more points, solid from both sides.
class EdgeCollider2D : public Collider2D {
 public:
  const std::vector<Vec2>& points() const { return points_; }
  void SetPoints(std::vector<Vec2> points);

 protected:
  void BuildShapes(const ShapePlacement2D& placement, ShapeList& shapes) const override;

 private:
  friend void RegisterPhysics2DComponents();
  std::vector<Vec2> points_{{-0.5f, 0}, {0.5f, 0}};
};

}  // namespace engine
