#include "engine/physics2d/PolygonCollider2D.h"

#include <box2d/box2d.h>

#include <string>
#include <utility>

namespace engine {
namespace {

// The simulation merges points closer than half its slop and falls back to a unit box when
// fewer than three distinct points that are not in a line remain; that would be a silent wrong
// shape, so such outlines are refused here.
bool EnclosesArea(const std::vector<Vec2>& points) {
  constexpr float kApart = b2_linearSlop * b2_linearSlop;
  const size_t count = points.size();
  for (size_t i = 0; i < count; ++i) {
    for (size_t j = i + 1; j < count; ++j) {
      const Vec2 u = points[j] - points[i];
      if (u.SqrMagnitude() < kApart) continue;
      for (size_t k = j + 1; k < count; ++k) {
        const Vec2 v = points[k] - points[i];
        const float cross = u.x * v.y - u.y * v.x;
        if (v.SqrMagnitude() >= kApart && (points[k] - points[j]).SqrMagnitude() >= kApart &&
            cross * cross >= kApart * kApart)
          return true;
      }
    }
  }
  return false;
}

}  // namespace

void PolygonCollider2D::SetPoints(std::vector<Vec2> points) {
  points_ = std::move(points);
  Refresh();
}

bool PolygonCollider2D::AddConvexShape(const std::vector<Vec2>& points, ShapeList& shapes) {
  if (points.size() < 3 || points.size() > kMaximumPoints || !EnclosesArea(points)) return false;
  std::vector<b2Vec2> vertices;
  for (Vec2 point : points) vertices.emplace_back(point.x, point.y);
  auto polygon = std::make_unique<b2PolygonShape>();
  polygon->Set(vertices.data(), static_cast<int32>(vertices.size()));
  shapes.push_back(std::move(polygon));
  return true;
}

void PolygonCollider2D::BuildShapes(const ShapePlacement2D& placement, ShapeList& shapes) const {
  if (points_.size() < 3 || points_.size() > kMaximumPoints) {
    ReportShapeError("needs 3 to " + std::to_string(kMaximumPoints) + " points, has " +
                     std::to_string(points_.size()));
    return;
  }
  std::vector<Vec2> mapped;
  for (Vec2 point : points_) mapped.push_back(placement.Map(offset() + point));
  if (!AddConvexShape(mapped, shapes))
    ReportShapeError("points enclose no area (in a line or on top of each other)");
}

}  // namespace engine
