#pragma once

#include <algorithm>
#include <cmath>

#include "engine/math/Rect.h"
#include "engine/math/Vec2.h"

namespace com::Orblin::Verdanta::Study {

// How far a point lies outside a box: 0 inside it. The tests' own measure of what the
// placement keeps clear.
inline float DistanceToRect(engine::Vec2 p, const engine::Rect& r) {
  return std::hypot(std::max({r.xMin() - p.x, 0.0f, p.x - r.xMax()}),
                    std::max({r.yMin() - p.y, 0.0f, p.y - r.yMax()}));
}

}  // namespace com::Orblin::Verdanta::Study
