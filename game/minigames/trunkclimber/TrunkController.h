#pragma once

#include "engine/core/Component.h"

// Marks a trunk piece; it does nothing.
class TrunkController : public engine::Component {
 public:
  bool isMoved = false;
};
