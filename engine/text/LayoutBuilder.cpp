/*
 * Lays out text paragraph by paragraph and then places the finished lines in the box. AddParagraph
 * itemizes and shapes the text, BuildUnits turns the glyph advances into breakable units,
 * LineBreaker picks the ranges, and MakeLine picks the shaped glyphs for each range in visual
 * order. Shaping happens once per paragraph, before breaking, so lines reuse those glyphs. Until
 * Stack runs, glyph positions are relative to their own line and baseline; it shifts them into box
 * coordinates and must run once, after all lines exist.
 */
#include "engine/text/LayoutBuilder.h"

#include <algorithm>
#include <limits>

#include "engine/text/RunItemizer.h"

namespace engine {
namespace {

// U+2007 is left out because it is a non-breaking space, and U+00A0 is not listed for the same
// reason. U+200B has no width but still allows a break.
bool IsSpace(char32_t c) {
  return c == U' ' || c == U'\t' || c == 0x1680 || (c >= 0x2000 && c <= 0x200B && c != 0x2007) ||
         c == 0x205F || c == 0x3000;
}

bool IsHyphen(char32_t c) {
  return c == U'-' || c == 0x2010;
}

bool IsParagraphEnd(char32_t c) {
  return c == U'\n' || c == 0x2028 || c == 0x2029;
}

// The part of one run that falls inside a line. Its visualKey is the smallest visual index of its
// code points, which is its left edge and the sort key.
struct Segment {
  int run = 0;
  int start = 0;
  int end = 0;
  int visualKey = 0;
};

}  // namespace

LayoutBuilder::LayoutBuilder(const FontChain& fonts, TextShaper& shaper)
    : fonts_(fonts), shaper_(shaper) {}

TextLayout LayoutBuilder::Build(std::u32string_view text, const TextStyle& style, float boxWidth,
                                float boxHeight) {
  TextLayout layout;
  const float maxWidth = style.wrap && boxWidth > 0.0f ? boxWidth : LineBreaker::kNoLimit;
  size_t start = 0;
  // The loop goes one past the end to close the last paragraph. Empty text therefore gives one
  // empty line, and "a\n" gives two lines, the second empty.
  for (size_t i = 0; i <= text.size(); ++i) {
    if (i < text.size() && !IsParagraphEnd(text[i])) continue;
    // A CR before the LF belongs to the line break, not to the paragraph.
    const size_t end = i > start && text[i - 1] == U'\r' ? i - 1 : i;
    AddParagraph(text.substr(start, end - start), static_cast<int>(start), style, maxWidth,
                 layout.lines);
    start = i + 1;
  }
  Stack(layout, style, boxWidth, boxHeight);
  return layout;
}

void LayoutBuilder::AddParagraph(std::u32string_view text, int offset, const TextStyle& style,
                                 float maxWidth, std::vector<LayoutLine>& lines) {
  Paragraph paragraph{text, offset, BidiParagraph(text, style.baseDirection), {}, {}, {}};
  for (const TextRun& run : RunItemizer::Itemize(text, paragraph.bidi, fonts_)) {
    paragraph.runs.push_back(shaper_.Shape(text, run, fonts_.face(run.face), style.size));
  }
  BuildUnits(paragraph);
  for (LineRange range : LineBreaker::Break(paragraph.units, maxWidth)) {
    lines.push_back(MakeLine(paragraph, range, style));
  }
}

void LayoutBuilder::BuildUnits(Paragraph& paragraph) const {
  const std::u32string_view text = paragraph.text;
  // Advances are summed at the code point where a cluster begins. If "fi" is shaped as one
  // ligature in cluster 0, index 0 gets the whole advance and index 1 starts no unit, so no line
  // can end between the letters.
  const size_t length = text.size();
  // A unit is a cluster: combining marks and ligatures never split from their base.
  std::vector<bool> starts(length + 1, false);
  std::vector<float> advances(length, 0.0f);
  starts[length] = true;
  for (const ShapedRun& run : paragraph.runs) {
    starts[run.run.start] = true;
    for (const ShapedGlyph& glyph : run.glyphs) {
      starts[glyph.cluster] = true;
      advances[glyph.cluster] += glyph.advance;
    }
  }
  for (size_t i = 0; i < length; ++i) {
    if (!starts[i]) continue;
    const bool space = IsSpace(text[i]);
    // A hyphen allows a break only after a non-space: "well-known" may split after it, while "-5"
    // stays whole.
    const bool hyphenInWord = IsHyphen(text[i]) && i > 0 && !IsSpace(text[i - 1]);
    paragraph.units.push_back({advances[i], space, space || hyphenInWord});
    paragraph.unitStarts.push_back(static_cast<int>(i));
  }
  // The closing entry lets a range that ends after the last unit be converted to a code point
  // index.
  paragraph.unitStarts.push_back(static_cast<int>(length));
}

LayoutLine LayoutBuilder::MakeLine(const Paragraph& paragraph, LineRange range,
                                   const TextStyle& style) const {
  LayoutLine line;
  line.rightToLeft = paragraph.bidi.rightToLeft();
  const int start = paragraph.unitStarts[range.first];
  // Trailing spaces are cut before reordering, so they add neither glyphs nor width and cannot
  // shift the alignment.
  const int end = paragraph.unitStarts[LineBreaker::VisibleEnd(paragraph.units, range)];
  const std::vector<int> order = paragraph.bidi.VisualOrder(start, end);
  std::vector<int> visualIndex(end - start);
  // This inverts the order: for start 3 and order {5, 4, 3}, visualIndex becomes {2, 1, 0}.
  for (int k = 0; k < end - start; ++k) visualIndex[order[k] - start] = k;

  // Runs cut to the line keep one level each, so each piece stays together in visual order.
  std::vector<Segment> segments;
  for (int r = 0; r < static_cast<int>(paragraph.runs.size()); ++r) {
    const TextRun& run = paragraph.runs[r].run;
    const int from = std::max(run.start, start);
    const int to = std::min(run.end, end);
    if (from >= to) continue;
    int key = std::numeric_limits<int>::max();
    for (int i = from; i < to; ++i) key = std::min(key, visualIndex[i - start]);
    segments.push_back({r, from, to, key});
  }
  std::sort(segments.begin(), segments.end(),
            [](const Segment& a, const Segment& b) { return a.visualKey < b.visualKey; });

  float pen = 0.0f;
  for (const Segment& segment : segments) {
    const ShapedRun& run = paragraph.runs[segment.run];
    for (const ShapedGlyph& glyph : run.glyphs) {
      const int cluster = static_cast<int>(glyph.cluster);
      // Clusters count from the start of the paragraph, so glyphs of a run that spans several
      // lines are filtered to this line's part.
      if (cluster < segment.start || cluster >= segment.end) continue;
      // Clusters are stored as indices into the whole text: cluster 2 in a paragraph at offset 10
      // becomes 12. The y offset changes sign because layout y grows downward.
      line.glyphs.push_back({run.run.face, glyph.glyph,
                             static_cast<uint32_t>(cluster + paragraph.offset), pen + glyph.xOffset,
                             -glyph.yOffset});
      pen += glyph.advance;
    }
  }
  line.width = pen;
  SetLineMetrics(line, style);
  return line;
}

void LayoutBuilder::SetLineMetrics(LayoutLine& line, const TextStyle& style) const {
  FontMetrics metrics;
  auto include = [&](int face) {
    const FontMetrics m = fonts_.face(face).Metrics(style.size);
    metrics.ascender = std::max(metrics.ascender, m.ascender);
    metrics.descender = std::max(metrics.descender, m.descender);
    metrics.lineGap = std::max(metrics.lineGap, m.lineGap);
  };
  // A blank line has no glyphs to measure and takes its height from the first face, so the chain
  // must hold at least one.
  if (line.glyphs.empty()) include(0);
  for (const PlacedGlyph& glyph : line.glyphs) include(glyph.face);
  const float natural = metrics.ascender + metrics.descender + metrics.lineGap;
  // With ascender 12, descender 4, no gap and spacing 1.5, the height is 24 and the baseline sits
  // at 4 + 12 = 16.
  line.height = natural * style.lineSpacing;
  // Extra spacing is shared above and below, so one line stays centred in its own height.
  line.baseline = (line.height - natural) / 2.0f + metrics.lineGap / 2.0f + metrics.ascender;
}

void LayoutBuilder::Stack(TextLayout& layout, const TextStyle& style, float boxWidth,
                          float boxHeight) {
  for (const LayoutLine& line : layout.lines) {
    layout.width = std::max(layout.width, line.width);
    layout.height += line.height;
  }
  // An axis without a box size uses the text's own extent, so lines align against the widest one
  // and the vertical offset is zero.
  const float areaWidth = boxWidth > 0.0f ? boxWidth : layout.width;
  const float areaHeight = boxHeight > 0.0f ? boxHeight : layout.height;
  float top = 0.0f;
  switch (style.vertical) {
    case VerticalAlign::Top:
      break;
    case VerticalAlign::Middle:
      // Text taller than the box gets a negative top and sticks out equally: 140 in a box of 100
      // starts at -20.
      top = (areaHeight - layout.height) / 2.0f;
      break;
    case VerticalAlign::Bottom:
      top = areaHeight - layout.height;
      break;
  }
  for (LayoutLine& line : layout.lines) {
    // Slack is negative for a line wider than the area. Start alignment then keeps the left edge
    // fixed for left-to-right lines and the right edge for right-to-left ones.
    const float slack = areaWidth - line.width;
    const bool startIsLeft = !line.rightToLeft;
    switch (style.horizontal) {
      case HorizontalAlign::Start:
        line.x = startIsLeft ? 0.0f : slack;
        break;
      case HorizontalAlign::Center:
        line.x = slack / 2.0f;
        break;
      case HorizontalAlign::End:
        line.x = startIsLeft ? slack : 0.0f;
        break;
    }
    line.top = top;
    line.baseline += top;
    for (PlacedGlyph& glyph : line.glyphs) {
      glyph.x += line.x;
      glyph.y += line.baseline;
    }
    top += line.height;
  }
}

}  // namespace engine
