#pragma once

#include "Vec2.h"

namespace assetgen {

// Font units to image pixels: pixel = font * scale + offset, y counted up from the bottom edge.
struct GlyphPlacement {
  double scale = 1.0;
  Vec2 offset;

  Vec2 ToPixel(Vec2 font) const { return {font.x * scale + offset.x, font.y * scale + offset.y}; }
};

}  // namespace assetgen
