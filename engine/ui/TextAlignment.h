#pragma once

#include "engine/text/TextStyle.h"

namespace engine {

class FieldReader;

// Where text sits in its box. Start and End follow the paragraph's direction, so a label laid
// out for English mirrors by itself for Arabic. Authored as one name, vertical then horizontal:
// "TopStart", "MiddleCenter", "BottomEnd", ...
struct TextAlignment {
  HorizontalAlign horizontal = HorizontalAlign::Start;
  VerticalAlign vertical = VerticalAlign::Top;

  bool operator==(const TextAlignment&) const = default;
};

void ReadField(FieldReader& reader, TextAlignment& value);

}  // namespace engine
