/*
 * Fills lines greedily in one pass over the units, returning at least one range even for empty
 * input.
 */
#include "engine/text/LineBreaker.h"

namespace engine {

std::vector<LineRange> LineBreaker::Break(std::span<const BreakUnit> units, float maxWidth) {
  std::vector<LineRange> lines;
  const int count = static_cast<int>(units.size());
  int first = 0;
  int lastBreak = -1;  // the line may end after this unit
  float width = 0.0f;  // of [first, i), trailing spaces included
  for (int i = 0; i < count; ++i) {
    const BreakUnit& unit = units[i];
    while (!unit.space && i > first && width + unit.advance > maxWidth) {
      // For "ab cdef" with unit advances and a limit of 5, "e" overflows: the line ends after the
      // space and "cd" carries over with width 2. Without a break opportunity it ends before the
      // current unit.
      const int end = lastBreak >= first ? lastBreak + 1 : i;
      lines.push_back({first, end});
      first = end;
      lastBreak = -1;
      width = 0.0f;
      for (int j = first; j < i; ++j) width += units[j].advance;
    }
    width += unit.advance;
    if (unit.breakAfter) lastBreak = i;
  }
  lines.push_back({first, count});
  return lines;
}

int LineBreaker::VisibleEnd(std::span<const BreakUnit> units, LineRange line) {
  int end = line.end;
  while (end > line.first && units[end - 1].space) --end;
  return end;
}

}  // namespace engine
