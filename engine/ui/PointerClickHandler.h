#pragma once

#include "engine/ui/PointerEvent.h"

namespace engine {

// A UI component told when the pointer goes down and comes up on it, without a drag in between.
class PointerClickHandler {
 public:
  virtual ~PointerClickHandler() = default;
  virtual void OnPointerClick(const PointerEvent& event) = 0;
};

}  // namespace engine
