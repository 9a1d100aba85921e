/*
 * Draws one letter as a sprite, a trace texture and a solid mesh. Each starts from the glyph's
 * outline and bounds; the sprite computes its own placement, while trace and mesh build the same
 * LetterFrame, which keeps the texture aligned with the mesh. Changing the frame's size or margin
 * in only one of them would break that.
 */
#include "LetterArt.h"

#include <algorithm>

#include "Extruder.h"
#include "GlyphOutline.h"
#include "GlyphRasterizer.h"
#include "LetterFrame.h"

namespace assetgen {
namespace {

// Flattening error as a share of the glyph height: well under a pixel of the trace texture.
constexpr double kFlatness = 0.001;
constexpr double kSpriteCapShare = 0.62;
constexpr double kSpriteMaxShare = 0.9;

}  // namespace

Image LetterArt::Sprite(const FontFace& font, char32_t codePoint) {
  // The coarse flatness of 1.0 is enough because only the bounds are used, and those are exact.
  const GlyphOutline outline(font, codePoint, 1.0);
  const Bounds& box = outline.bounds();
  const double fit = kSpriteMaxShare * kSpriteSize / std::max(box.width(), box.height());
  // Capitals get 0.62 * 256 = 158.72 pixels. With a capital height of 700 units the scale is about
  // 0.227, but a glyph 1200 units wide is limited to 230.4 / 1200 = 0.192.
  const double scale = std::min(kSpriteCapShare * kSpriteSize / font.CapHeight(), fit);
  const double half = kSpriteSize / 2.0;
  const GlyphPlacement placement{
      scale, {half - (box.minX + box.maxX) / 2 * scale, half - (box.minY + box.maxY) / 2 * scale}};
  return Image::FromCoverage(GlyphRasterizer::Render(font, codePoint, placement, kSpriteSize),
                             kSpriteSize, kSpriteSize, palette::kDarkOutline);
}

Image LetterArt::Trace(const FontFace& font, char32_t codePoint) {
  const GlyphOutline outline(font, codePoint, 1.0);
  const LetterFrame frame(outline.bounds(), kTraceSize, kTraceMargin);
  return Image::FromCoverage(
      GlyphRasterizer::Render(font, codePoint, frame.TexturePlacement(), kTraceSize), kTraceSize,
      kTraceSize, palette::kWarmWhite);
}

QMesh LetterArt::Mesh(const FontFace& font, char32_t codePoint, std::string name) {
  const GlyphOutline outline(font, codePoint, kFlatness);
  const LetterFrame frame(outline.bounds(), kTraceSize, kTraceMargin);
  std::vector<Contour> letter;
  for (const Contour& contour : outline.contours()) {
    Contour& out = letter.emplace_back();
    for (Vec2 p : contour) out.push_back(frame.ToLetter(p));
  }
  return Extruder::Build(std::move(name), letter, kMeshDepth,
                         [&frame](Vec2 p) { return frame.ToUv(p); });
}

}  // namespace assetgen
