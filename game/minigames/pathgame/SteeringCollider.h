#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics3d/CollisionListener.h"

namespace com::Orblin::Verdanta::MiniGames {

class SidewaysSteering;

// On the steered player's trigger: hands every letter ("collect") it meets to the steering.
class SteeringCollider : public engine::Component, public engine::CollisionListener {
 public:
  engine::Ref<SidewaysSteering> controller;

  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace com::Orblin::Verdanta::MiniGames
