#pragma once

#include "engine/ui/PointerEvent.h"

namespace engine {

// A UI component told when the pointer that went down on it comes up, wherever it is.
class PointerUpHandler {
 public:
  virtual ~PointerUpHandler() = default;
  virtual void OnPointerUp(const PointerEvent& event) = 0;
};

}  // namespace engine
