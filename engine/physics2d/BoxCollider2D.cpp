/*
 * Builds a box as a four-cornered convex polygon. Each corner is offset first and then mapped into
 * the body's frame, so the offset goes through the same placement as the size.
 */
#include "engine/physics2d/BoxCollider2D.h"

#include <box2d/box2d.h>

#include "engine/physics2d/PolygonCollider2D.h"

namespace engine {

void BoxCollider2D::SetSize(Vec2 size) {
  size_ = size;
  Refresh();
}

void BoxCollider2D::BuildShapes(const ShapePlacement2D& placement, ShapeList& shapes) const {
  // The negated test also rejects NaN, which a plain "<= 0" would let through.
  if (!(size_.x > 0 && size_.y > 0)) {
    ReportShapeError("size must be positive");
    return;
  }
  const Vec2 half = size_ * 0.5f;
  std::vector<Vec2> corners;
  for (Vec2 corner :
       {Vec2(-half.x, -half.y), Vec2(half.x, -half.y), Vec2(half.x, half.y), Vec2(-half.x, half.y)})
    corners.push_back(placement.Map(offset() + corner));
  if (!PolygonCollider2D::AddConvexShape(corners, shapes))
    ReportShapeError("is too thin to collide (check the size and the scale)");
}

}  // namespace engine
