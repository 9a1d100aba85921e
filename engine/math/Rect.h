#pragma once

#include "engine/math/Vec2.h"

namespace engine {

// An axis-aligned rectangle from its corner (x, y) with a width and a height. A negative width
// or height is allowed (a rectangle dragged backwards); Contains and Overlaps use its true edges.
struct Rect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  static constexpr Rect MinMaxRect(float xMin, float yMin, float xMax, float yMax) {
    return {xMin, yMin, xMax - xMin, yMax - yMin};
  }

  constexpr float xMin() const { return x; }
  constexpr float yMin() const { return y; }
  constexpr float xMax() const { return x + width; }
  constexpr float yMax() const { return y + height; }
  constexpr Vec2 position() const { return {x, y}; }
  constexpr Vec2 size() const { return {width, height}; }
  constexpr Vec2 center() const { return {x + width / 2, y + height / 2}; }

  // Left and bottom edges are inside, right and top edges outside, so tiled rects never share
  // a point.
  bool Contains(Vec2 point) const;
  // True when the interiors overlap; rects that only touch do not.
  bool Overlaps(const Rect& other) const;

  // (0, 0) is the corner (x, y), (1, 1) the opposite one; coordinates are clamped to [0, 1].
  static Vec2 NormalizedToPoint(const Rect& rect, Vec2 normalized);
  // The inverse of NormalizedToPoint, clamped to [0, 1] (0 along an empty side).
  static Vec2 PointToNormalized(const Rect& rect, Vec2 point);

  friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace engine
