#pragma once

#include <string>

#include "FontFace.h"
#include "Image.h"
#include "QMesh.h"

namespace assetgen {

// The three generated forms of one letter, all from the same outline of the Coptic font.
class LetterArt {
 public:
  static constexpr int kSpriteSize = 256;
  static constexpr int kTraceSize = 512;
  static constexpr double kTraceMargin = 0.06;
  static constexpr double kMeshDepth = 0.25;

  // The glyph centred in the dark outline colour. Every letter uses one scale (set by the
  // capital height), so small letters look small beside capitals; only a glyph that would not
  // fit is shrunk.
  static Image Sprite(const FontFace& font, char32_t codePoint);
  // The glyph as large as fits, opaque warm white on transparent; mapped exactly as Mesh maps
  // its texture coordinates.
  static Image Trace(const FontFace& font, char32_t codePoint);
  // Height 1, centred on the origin, kMeshDepth thick, named `name`.
  static QMesh Mesh(const FontFace& font, char32_t codePoint, std::string name);
};

}  // namespace assetgen
