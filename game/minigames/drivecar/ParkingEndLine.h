#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics3d/CollisionListener.h"

namespace engine {
class ParticleSystem;
}

namespace com::Orblin::Verdanta::MiniGames::Tovik {

// The finish of the drive: confetti when the car ("Player") rolls through its trigger.
class ParkingEndLine : public engine::Component, public engine::CollisionListener {
 public:
  engine::Ref<engine::ParticleSystem> arriveParticles;

  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace com::Orblin::Verdanta::MiniGames::Tovik
