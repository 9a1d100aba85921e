#pragma once

#include "engine/core/Ref.h"
#include "engine/physics3d/CollisionListener.h"
#include "engine/sequence/Behaviour.h"

namespace engine {
class ParticleSystem;
}

namespace com::Orblin::Verdanta::MiniGames::Tovik {

// The car: its trigger meets the road's letters ("collect") and barriers ("bad").
class CarModel : public engine::Behaviour, public engine::CollisionListener {
 public:
  engine::Ref<engine::ParticleSystem> smokeParticles;

  void OnTriggerEnter(engine::Collider& other) override;
  // Drives on to the parking place after the win.
  void WinEffect();

 private:
  engine::Sequence WinMove();
};

}  // namespace com::Orblin::Verdanta::MiniGames::Tovik
