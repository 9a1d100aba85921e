#pragma once

#include <vector>

namespace assetgen {

// A point of a flattened outline, in whatever units the caller works in.
struct Vec2 {
  double x = 0.0;
  double y = 0.0;
};

inline Vec2 operator-(Vec2 a, Vec2 b) {
  return {a.x - b.x, a.y - b.y};
}
inline double Cross(Vec2 a, Vec2 b) {
  return a.x * b.y - a.y * b.x;
}
inline bool operator==(Vec2 a, Vec2 b) {
  return a.x == b.x && a.y == b.y;
}

// Signed area of the triangle abc: positive when counter-clockwise (y up).
inline double TriangleArea(Vec2 a, Vec2 b, Vec2 c) {
  return 0.5 * Cross(b - a, c - a);
}

// A closed polygon: the last point joins the first.
using Contour = std::vector<Vec2>;

}  // namespace assetgen
