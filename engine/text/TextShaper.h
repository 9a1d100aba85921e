#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/text/FontFace.h"
#include "engine/text/RunItemizer.h"

struct hb_buffer_t;

namespace engine {

// Pixels; offsets are y up, as HarfBuzz gives them.
struct ShapedGlyph {
  uint32_t glyph = 0;
  uint32_t cluster = 0;  // code point index into the paragraph
  float advance = 0.0f;
  float xOffset = 0.0f;
  float yOffset = 0.0f;
};

struct ShapedRun {
  TextRun run;
  std::vector<ShapedGlyph> glyphs;  // visual order, left to right
};

// Shapes runs with HarfBuzz, reusing one buffer, and counts the calls.
class TextShaper {
 public:
  TextShaper();
  ~TextShaper();
  TextShaper(const TextShaper&) = delete;
  TextShaper& operator=(const TextShaper&) = delete;

  // The whole paragraph is handed over as context, so letters join across run edges.
  ShapedRun Shape(std::u32string_view paragraph, const TextRun& run, FontFace& face, float size);
  long shapeCalls() const { return shapeCalls_; }

 private:
  hb_buffer_t* buffer_;
  long shapeCalls_ = 0;
};

}  // namespace engine
