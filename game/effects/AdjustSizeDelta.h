#pragma once

#include "engine/core/Component.h"

namespace com::Orblin::Verdanta::Core {

// Keeps an element's visible height independent of its parent's vertical scale.
class AdjustSizeDelta : public engine::Component {
 public:
  void Adjust();
};

}  // namespace com::Orblin::Verdanta::Core
