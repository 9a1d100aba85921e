#pragma once

#include "engine/core/Component.h"
#include "engine/physics3d/CollisionListener.h"

// A pickup on a platform: it goes when the runner touches it, and bursts when it reaches the
// floor.
class Fruit : public engine::Component, public engine::CollisionListener {
 public:
  void OnTriggerEnter(engine::Collider& other) override;
};
