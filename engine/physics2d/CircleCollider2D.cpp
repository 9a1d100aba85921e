/*
 * Builds one circle, with its centre mapped into the body's frame and its radius scaled
 * separately, since a circle has a single radius even where the scale differs by axis.
 */
#include "engine/physics2d/CircleCollider2D.h"

#include <box2d/box2d.h>

namespace engine {

void CircleCollider2D::SetRadius(float radius) {
  radius_ = radius;
  Refresh();
}

void CircleCollider2D::BuildShapes(const ShapePlacement2D& placement, ShapeList& shapes) const {
  const float radius = placement.ScaleRadius(radius_);
  if (!(radius > 0)) {
    ReportShapeError("radius must be positive (check the radius and the scale)");
    return;
  }
  auto circle = std::make_unique<b2CircleShape>();
  const Vec2 center = placement.Map(offset());
  circle->m_p.Set(center.x, center.y);
  circle->m_radius = radius;
  shapes.push_back(std::move(circle));
}

}  // namespace engine
