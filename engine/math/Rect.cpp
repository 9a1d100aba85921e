/*
 * Hit tests and coordinate mapping for rectangles. Contains and Overlaps sort both axes into low
 * and high ends through Edges, while the two mapping functions keep the unsorted corners, so (0,
 * 0) stays at (x, y) even for a negative size.
 */
#include "engine/math/Rect.h"

#include <algorithm>

#include "engine/math/MathUtil.h"

namespace engine {
namespace {

struct Span {
  float low;
  float high;
};

// A start of 5 with length -3 gives low 2 and high 5.
Span Edges(float start, float length) {
  return {std::min(start, start + length), std::max(start, start + length)};
}

}  // namespace

bool Rect::Contains(Vec2 point) const {
  const Span across = Edges(x, width);
  const Span up = Edges(y, height);
  return point.x >= across.low && point.x < across.high && point.y >= up.low && point.y < up.high;
}

bool Rect::Overlaps(const Rect& other) const {
  const Span across = Edges(x, width);
  const Span up = Edges(y, height);
  const Span otherAcross = Edges(other.x, other.width);
  const Span otherUp = Edges(other.y, other.height);
  return otherAcross.high > across.low && otherAcross.low < across.high && otherUp.high > up.low &&
         otherUp.low < up.high;
}

Vec2 Rect::NormalizedToPoint(const Rect& rect, Vec2 normalized) {
  return {math::Lerp(rect.xMin(), rect.xMax(), normalized.x),
          math::Lerp(rect.yMin(), rect.yMax(), normalized.y)};
}

Vec2 Rect::PointToNormalized(const Rect& rect, Vec2 point) {
  // With x = 5 and width -10, a point at 0 maps to (0 - 5) / -10 = 0.5.
  return {math::InverseLerp(rect.xMin(), rect.xMax(), point.x),
          math::InverseLerp(rect.yMin(), rect.yMax(), point.y)};
}

}  // namespace engine
