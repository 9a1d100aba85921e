/*
 * Derives the letter, texture and pixel mappings from one centre and one scale, so that they agree
 * with each other.
 */
#include "LetterFrame.h"

#include <algorithm>
#include <stdexcept>

namespace assetgen {

LetterFrame::LetterFrame(const Bounds& glyphBounds, int textureSize, double margin)
    : centre_{(glyphBounds.minX + glyphBounds.maxX) / 2, (glyphBounds.minY + glyphBounds.maxY) / 2},
      height_(glyphBounds.height()),
      textureSize_(textureSize) {
  // Must precede the division by height_ below.
  if (glyphBounds.height() <= 0 || glyphBounds.width() <= 0) {
    throw std::runtime_error("the glyph is empty");
  }
  const double widthInLetterUnits = glyphBounds.width() / height_;
  // At 512 pixels and a margin of 0.06, the longer side gets 450.56 pixels; a glyph twice as wide
  // as high therefore gets 225.28 per unit.
  pixelsPerUnit_ = textureSize * (1.0 - 2.0 * margin) / std::max(1.0, widthInLetterUnits);
}

Vec2 LetterFrame::ToLetter(Vec2 font) const {
  return {(font.x - centre_.x) / height_, (font.y - centre_.y) / height_};
}

Vec2 LetterFrame::ToUv(Vec2 letter) const {
  const double perUnit = pixelsPerUnit_ / textureSize_;
  return {0.5 + letter.x * perUnit, 0.5 + letter.y * perUnit};
}

GlyphPlacement LetterFrame::TexturePlacement() const {
  // Converts pixels per letter unit into pixels per font unit.
  const double scale = pixelsPerUnit_ / height_;
  const double half = textureSize_ / 2.0;
  return {scale, {half - centre_.x * scale, half - centre_.y * scale}};
}

}  // namespace assetgen
