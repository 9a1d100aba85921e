#pragma once

#include <cstdint>
#include <vector>

#include "engine/text/TextStyle.h"

namespace engine {

struct PixelRect {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;
};

// One textured rectangle to draw: a glyph (or its outline) from an atlas page.
struct GlyphQuad {
  int page = 0;
  PixelRect source;  // in atlas pixels
  float u0 = 0.0f, v0 = 0.0f, u1 = 0.0f, v1 = 0.0f;
  PixelRect destination;  // relative to the text box's top-left, y down
  TextColor color;
};

// A shaped glyph as placed on its line; cluster is the code point index in the whole text.
struct PlacedGlyph {
  int face = 0;  // index in the font chain
  uint32_t glyph = 0;
  uint32_t cluster = 0;
  float x = 0.0f;  // pen position relative to the box, baseline origin
  float y = 0.0f;
};

struct LayoutLine {
  std::vector<PlacedGlyph> glyphs;  // visual order, left to right
  float x = 0.0f;                   // left edge of the line in the box
  float top = 0.0f;
  float baseline = 0.0f;
  float width = 0.0f;  // trailing spaces excluded
  float height = 0.0f;
  bool rightToLeft = false;  // the paragraph's direction
};

struct TextLayout {
  std::vector<GlyphQuad> quads;  // outlines first, so fills are drawn over every outline
  std::vector<LayoutLine> lines;
  float width = 0.0f;  // widest line
  float height = 0.0f;

  int lineCount() const { return static_cast<int>(lines.size()); }
};

}  // namespace engine
