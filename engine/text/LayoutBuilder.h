#pragma once

#include <string_view>
#include <vector>

#include "engine/text/BidiParagraph.h"
#include "engine/text/FontChain.h"
#include "engine/text/LineBreaker.h"
#include "engine/text/TextLayout.h"
#include "engine/text/TextShaper.h"
#include "engine/text/TextStyle.h"

namespace engine {

// Turns code points into positioned lines: paragraphs are itemized and shaped in logical order,
// broken into lines on the shaped advances, then each line is put in visual order and aligned.
// Quads are the caller's business.
class LayoutBuilder {
 public:
  LayoutBuilder(const FontChain& fonts, TextShaper& shaper);

  TextLayout Build(std::u32string_view text, const TextStyle& style, float boxWidth,
                   float boxHeight);

 private:
  struct Paragraph {
    std::u32string_view text;
    int offset = 0;  // of its first code point in the whole text
    BidiParagraph bidi;
    std::vector<ShapedRun> runs;
    std::vector<BreakUnit> units;
    std::vector<int> unitStarts;  // code point index of each unit, plus the end
  };

  void AddParagraph(std::u32string_view text, int offset, const TextStyle& style, float maxWidth,
                    std::vector<LayoutLine>& lines);
  void BuildUnits(Paragraph& paragraph) const;
  LayoutLine MakeLine(const Paragraph& paragraph, LineRange range, const TextStyle& style) const;
  void SetLineMetrics(LayoutLine& line, const TextStyle& style) const;
  static void Stack(TextLayout& layout, const TextStyle& style, float boxWidth, float boxHeight);

  const FontChain& fonts_;
  TextShaper& shaper_;
};

}  // namespace engine
