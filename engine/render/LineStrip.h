#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vec3.h"
#include "engine/render/DrawCall.h"

namespace engine {

// A ribbon through points, turned to face a viewer looking along `viewDirection`: two vertices
// per point, `widthAt` and `colorAt` taken at each point's fraction (0 at the first, 1 at the
// last) of the way along.
class LineStrip {
 public:
  static void Build(std::span<const Vec3> points, const Vec3& viewDirection,
                    const std::function<float(float)>& widthAt,
                    const std::function<Color(float)>& colorAt, std::vector<Vertex>& vertices,
                    std::vector<uint32_t>& indices);
};

}  // namespace engine
