#pragma once

#include "engine/core/Component.h"

namespace engine {
class Rigidbody2D;
}

// The body at the end of a chain, hung below its last link.
class Weight : public engine::Component {
 public:
  float distanceFromChainEnd = 0.6f;

  // Hinges the weight to `endRB`, `distanceFromChainEnd` below that body's centre, and puts it
  // there.
  void ConnectRopeEnd(engine::Rigidbody2D& endRB);
};
