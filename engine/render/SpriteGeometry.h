#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Vec2.h"

namespace engine {

class Sprite;

// A sprite's tight outline as triangles: three parallel lists that cover exactly the texels of
// its rectangle whose alpha is above 0, and nothing else, so a ray through a transparent texel
// (around the picture or inside a closed loop of it) meets no triangle.
struct SpriteGeometry {
  // World units, relative to the sprite's pivot.
  std::vector<Vec2> vertices;
  // 0..1 over the whole texture, v up.
  std::vector<Vec2> uv;
  // Three per triangle, counter-clockwise seen from -z.
  std::vector<uint16_t> triangles;

  // Texels are merged into rectangles (runs of a row, grown upwards while the next row has the
  // same run), four vertices and two triangles each. A picture that needs more vertices than
  // 16-bit indices reach keeps the rectangles that fit, and the sprite's name is logged.
  static SpriteGeometry Tight(const Sprite& sprite);
};

}  // namespace engine
