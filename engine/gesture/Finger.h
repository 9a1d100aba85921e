#pragma once

#include "engine/math/Vec2.h"

namespace engine {

// One finger (or the mouse) on the screen this frame, in reference pixels.
struct Finger {
  int id = 0;
  Vec2 screenPosition;
  Vec2 lastScreenPosition;
  Vec2 startScreenPosition;
  // It went down on a UI element, so gestures of the world usually leave it alone.
  bool startedOverUi = false;
  // It went down this frame.
  bool down = false;
};

// Which fingers a gesture listens to.
struct FingerFilter {
  bool ignoreStartedOverUi = true;
};

}  // namespace engine
