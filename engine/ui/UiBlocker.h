#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace engine {

// While enabled, catches every touch on the screen, over every canvas, so nothing behind it
// (UI or game) gets input; drawn over all the UI in `color` (see-through by default).
class UiBlocker : public Component {
 public:
  Color color{0, 0, 0, 0};
};

}  // namespace engine
