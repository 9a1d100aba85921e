#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/text/TextStyle.h"

namespace engine {

// Embedding levels of one paragraph, and the visual order of any line of it.
class BidiParagraph {
 public:
  // Without a direction the paragraph takes the one of its first strong character (LTR if none).
  BidiParagraph(std::u32string_view text, std::optional<TextDirection> direction);

  bool rightToLeft() const { return rightToLeft_; }
  int level(int index) const { return levels_[index]; }
  // Indices of [start, end) in visual order, left to right.
  std::vector<int> VisualOrder(int start, int end) const;

 private:
  std::vector<uint32_t> types_;
  std::vector<int8_t> levels_;
  bool rightToLeft_ = false;
};

}  // namespace engine
