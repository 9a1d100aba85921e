#pragma once

#include <limits>
#include <span>
#include <vector>

namespace engine {

// One cluster as the breaker sees it, in logical order.
struct BreakUnit {
  float advance = 0.0f;
  bool space = false;       // hangs past the line end and is not measured there
  bool breakAfter = false;  // a line may end after it
};

// Unit indices [first, end) of one line.
struct LineRange {
  int first = 0;
  int end = 0;
};

// Greedy line filling: lines end at break opportunities; a word wider than the whole line is
// split between clusters. Only a single cluster wider than the line can overflow it.
class LineBreaker {
 public:
  static constexpr float kNoLimit = std::numeric_limits<float>::infinity();

  static std::vector<LineRange> Break(std::span<const BreakUnit> units, float maxWidth);
  // End of [first, end) once its trailing spaces are dropped.
  static int VisibleEnd(std::span<const BreakUnit> units, LineRange line);
};

}  // namespace engine
