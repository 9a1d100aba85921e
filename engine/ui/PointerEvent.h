#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vec2.h"

namespace engine {

class Object;

// What a UI handler is told about the pointer: screen positions in reference pixels.
struct PointerEvent {
  int pointer = 0;
  Vec2 position;
  Vec2 delta;  // since the last event of this press
  Vec2 pressPosition;
  // The object the touch landed on (the topmost raycast target).
  Ref<Object> hit;
};

}  // namespace engine
