#pragma once

#include <vector>

#include "FontFace.h"
#include "Vec2.h"

namespace assetgen {

struct Bounds {
  double minX = 0.0;
  double minY = 0.0;
  double maxX = 0.0;
  double maxY = 0.0;

  double width() const { return maxX - minX; }
  double height() const { return maxY - minY; }
};

// A glyph's outline in font units (y up), its curves flattened into closed polygons.
class GlyphOutline {
 public:
  // Curves are split until no chord strays from its curve by more than `flatness` times the
  // glyph's height.
  GlyphOutline(const FontFace& font, char32_t codePoint, double flatness);

  const std::vector<Contour>& contours() const { return contours_; }
  // Exact bounds of the curves (not of their control points).
  const Bounds& bounds() const { return bounds_; }

 private:
  std::vector<Contour> contours_;
  Bounds bounds_;
};

}  // namespace assetgen
