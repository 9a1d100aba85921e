#pragma once

#include "engine/ui/PointerEvent.h"

namespace engine {

// A UI component told when the pointer goes down on it (or on a child without a handler of its
// own).
class PointerDownHandler {
 public:
  virtual ~PointerDownHandler() = default;
  virtual void OnPointerDown(const PointerEvent& event) = 0;
};

}  // namespace engine
