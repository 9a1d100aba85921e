/*
 * Turns a list of points into separate Box2D edge shapes, so n usable points give up to n - 1
 * segments. Changing the points stores them and asks for a rebuild through Refresh.
 */
#include "engine/physics2d/EdgeCollider2D.h"

#include <box2d/box2d.h>

#include <string>
#include <utility>

namespace engine {

void EdgeCollider2D::SetPoints(std::vector<Vec2> points) {
  points_ = std::move(points);
  Refresh();
}

// One two-sided segment per pair of points: the simulation's chains collide from one side only.
void EdgeCollider2D::BuildShapes(const ShapePlacement2D& placement, ShapeList& shapes) const {
  if (points_.size() < 2) {
    ReportShapeError("needs at least 2 points, has " + std::to_string(points_.size()));
    return;
  }
  for (size_t i = 0; i + 1 < points_.size(); ++i) {
    const Vec2 from = placement.Map(offset() + points_[i]);
    const Vec2 to = placement.Map(offset() + points_[i + 1]);
    // Lengths are compared squared and after placement, so points that differ locally can still be
    // dropped when scaling brings them together. The remaining segments are still built.
    if ((to - from).SqrMagnitude() < b2_linearSlop * b2_linearSlop) {
      ReportShapeError("points " + std::to_string(i) + " and " + std::to_string(i + 1) +
                       " are on top of each other; that segment is left out");
      continue;
    }
    auto edge = std::make_unique<b2EdgeShape>();
    edge->SetTwoSided(b2Vec2(from.x, from.y), b2Vec2(to.x, to.y));
    shapes.push_back(std::move(edge));
  }
}

}  // namespace engine
