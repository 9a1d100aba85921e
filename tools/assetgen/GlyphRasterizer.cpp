/*
 * Draws a glyph by moving its unscaled outline points to pixel positions itself, then letting
 * FreeType fill them into a buffer owned here. FreeType's own scaling and hinting are left out, so
 * the placement alone decides where the shape lands.
 */
#include "GlyphRasterizer.h"

#include FT_OUTLINE_H

#include <cmath>
#include <stdexcept>

namespace assetgen {

std::vector<std::uint8_t> GlyphRasterizer::Render(const FontFace& font, char32_t codePoint,
                                                  const GlyphPlacement& placement, int size) {
  if (FT_Load_Glyph(font.face(), font.GlyphIndex(codePoint),
                    FT_LOAD_NO_SCALE | FT_LOAD_NO_BITMAP) != 0 ||
      font.face()->glyph->format != FT_GLYPH_FORMAT_OUTLINE) {
    throw std::runtime_error(font.path().string() + ": cannot load the glyph outline");
  }
  FT_Outline* outline = &font.face()->glyph->outline;
  // Placed in 26.6 pixels in place: the glyph slot is reloaded for every use.
  for (short i = 0; i < outline->n_points; ++i) {
    const Vec2 pixel = placement.ToPixel(
        {static_cast<double>(outline->points[i].x), static_cast<double>(outline->points[i].y)});
    // FreeType counts in 64ths of a pixel here: 10.5 becomes 672.
    outline->points[i].x = std::lround(pixel.x * 64.0);
    outline->points[i].y = std::lround(pixel.y * 64.0);
  }
  // Zeroed because FreeType draws into the bitmap without clearing it.
  std::vector<std::uint8_t> coverage(static_cast<std::size_t>(size) * size, 0);
  FT_Bitmap bitmap{};
  bitmap.rows = static_cast<unsigned>(size);
  bitmap.width = static_cast<unsigned>(size);
  // A positive pitch puts the top row first in memory, so the outline's upward y needs no flip.
  bitmap.pitch = size;
  bitmap.buffer = coverage.data();
  bitmap.num_grays = 256;
  bitmap.pixel_mode = FT_PIXEL_MODE_GRAY;
  if (FT_Outline_Get_Bitmap(font.library(), outline, &bitmap) != 0) {
    throw std::runtime_error(font.path().string() + ": cannot rasterise the glyph");
  }
  return coverage;
}

}  // namespace assetgen
