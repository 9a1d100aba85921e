#pragma once

#include "engine/ui/PointerEvent.h"

namespace engine {

// A UI component that follows a press once it has moved past the drag threshold: the drag
// then belongs to it, and the press makes no click.
class DragHandler {
 public:
  virtual ~DragHandler() = default;
  virtual void OnBeginDrag(const PointerEvent& event) = 0;
  virtual void OnDrag(const PointerEvent& event) = 0;
  virtual void OnEndDrag(const PointerEvent& event) = 0;
};

}  // namespace engine
