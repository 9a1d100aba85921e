#pragma once

#include <cstdint>
#include <vector>

#include "FontFace.h"
#include "GlyphPlacement.h"

namespace assetgen {

class GlyphRasterizer {
 public:
  // Anti-aliased coverage (0..255) of one glyph drawn at `placement` into a size x size square,
  // rows top to bottom. Works from the unscaled outline, so it matches a mesh made from it.
  static std::vector<std::uint8_t> Render(const FontFace& font, char32_t codePoint,
                                          const GlyphPlacement& placement, int size);
};

}  // namespace assetgen
