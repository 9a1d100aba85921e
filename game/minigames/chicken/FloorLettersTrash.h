#pragma once

#include "engine/core/Component.h"
#include "engine/physics3d/CollisionListener.h"

// The chicken game's floor: whatever falls past the chicken lands here and vanishes in a puff.
class FloorLettersTrash : public engine::Component, public engine::CollisionListener {
 public:
  void OnTriggerEnter(engine::Collider& other) override;
};
