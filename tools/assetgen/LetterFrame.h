#pragma once

#include "GlyphOutline.h"
#include "GlyphPlacement.h"
#include "Vec2.h"

namespace assetgen {

// The one placement shared by a letter's mesh and its trace texture. Letter space has the glyph's
// height as 1 unit with the glyph's bounds centred on the origin; the texture is a square with the
// glyph as large as fits inside the margin, centred. A point of the mesh's front face therefore
// has the texture coordinate of the same point of the trace texture.
class LetterFrame {
 public:
  LetterFrame(const Bounds& glyphBounds, int textureSize, double margin);

  Vec2 ToLetter(Vec2 font) const;
  // (0, 0) is the bottom-left corner of the image, (1, 1) the top-right.
  Vec2 ToUv(Vec2 letter) const;
  GlyphPlacement TexturePlacement() const;

 private:
  Vec2 centre_;
  double height_;
  int textureSize_;
  double pixelsPerUnit_;
};

}  // namespace assetgen
