#pragma once

#include "engine/core/Component.h"

namespace MinigamesDemo {

// Turns its object steadily about its own forward axis.
class Rotator : public engine::Component {
 public:
  // Degrees per second.
  float rotationSpeed = 5;

  void OnUpdate() override;
};

}  // namespace MinigamesDemo
