/*
 * Builds a capsule from up to three shapes on the same body. The size is scaled before the radius
 * is taken, so the ends stay round under uneven scale.
 */
#include "engine/physics2d/CapsuleCollider2D.h"

#include <box2d/box2d.h>

#include <algorithm>

#include "engine/physics2d/PolygonCollider2D.h"

namespace engine {

void CapsuleCollider2D::SetSize(Vec2 size) {
  size_ = size;
  Refresh();
}

void CapsuleCollider2D::SetDirection(CapsuleDirection2D direction) {
  direction_ = direction;
  Refresh();
}

// Two circles joined by a box: the simulation has no capsule of its own.
void CapsuleCollider2D::BuildShapes(const ShapePlacement2D& placement, ShapeList& shapes) const {
  const Vec2 size = placement.ScaleSize(size_);
  if (!(size.x > 0 && size.y > 0)) {
    ReportShapeError("size must be positive (check the size and the scale)");
    return;
  }
  const bool vertical = direction_ == CapsuleDirection2D::Vertical;
  const Vec2 axis = vertical ? Vec2::Up() : Vec2::Right();
  const Vec2 across = vertical ? Vec2::Right() : Vec2::Up();
  const float radius = (vertical ? size.x : size.y) * 0.5f;
  // Half the distance between the circle centres. A vertical 0.5 by 1 capsule has radius 0.25 and
  // reach 0.25; a vertical 2 by 1 one would go negative, so it is held at 0 and becomes a circle
  // of radius 1.
  const float reach = std::max(0.0f, (vertical ? size.y : size.x) * 0.5f - radius);
  const Vec2 center = offset() * placement.scale;
  for (float end : {-reach, reach}) {
    auto circle = std::make_unique<b2CircleShape>();
    const Vec2 at = placement.Place(center + axis * end);
    circle->m_p.Set(at.x, at.y);
    circle->m_radius = radius;
    shapes.push_back(std::move(circle));
    // Both centres coincide here, so one circle is the whole shape.
    if (reach == 0) return;
  }
  std::vector<Vec2> corners;
  // The corners come in zigzag order, not round the outline, so AddConvexShape must accept them
  // unordered.
  for (float side : {-radius, radius}) {
    corners.push_back(placement.Place(center - axis * reach + across * side));
    corners.push_back(placement.Place(center + axis * reach + across * side));
  }
  PolygonCollider2D::AddConvexShape(corners, shapes);
}

}  // namespace engine
