#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/text/BidiParagraph.h"
#include "engine/text/FontChain.h"

namespace engine {

// A stretch of one paragraph with one face, one script and one bidi level: what HarfBuzz shapes
// in one call. Indices are code points into the paragraph.
struct TextRun {
  int start = 0;
  int end = 0;
  int face = 0;
  uint32_t script = 0;  // an hb_script_t
  int level = 0;

  bool rightToLeft() const { return level % 2 == 1; }
};

// Splits a paragraph into runs. Spaces, digits, punctuation and combining marks stay with the
// run around them when its face has them, so words are not split across fonts.
class RunItemizer {
 public:
  static std::vector<TextRun> Itemize(std::u32string_view paragraph, const BidiParagraph& bidi,
                                      const FontChain& fonts);

 private:
  static std::vector<uint32_t> ResolveScripts(std::u32string_view paragraph);
  static std::vector<int> AssignFaces(std::u32string_view paragraph,
                                      const std::vector<uint32_t>& scripts, const FontChain& fonts);
};

}  // namespace engine
