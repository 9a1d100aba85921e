#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vec4.h"
#include "engine/ui/TextAlignment.h"

namespace engine {

class RectTransform;

// Lines its active children up from left to right in sibling order (right to left with
// `reverseArrangement`, for Arabic screens), `spacing` apart inside the padding, placed in the
// free space by `childAlignment`. With the control flags it also sizes them: equal widths that
// fill the row, full height.
class HorizontalLayoutGroup : public Component {
 public:
  Vec4 padding;  // left, right, top, bottom
  float spacing = 0.0f;
  TextAlignment childAlignment;
  bool reverseArrangement = false;
  bool controlChildWidth = false;
  bool controlChildHeight = false;

  // Places the children now; the UI system does it every frame before drawing.
  void Arrange();

 private:
  std::vector<RectTransform*> Children() const;
};

}  // namespace engine
