#pragma once

#include "engine/math/Vec3.h"
#include "engine/sequence/Behaviour.h"

namespace com::Orblin::Verdanta::MiniGames::Tovik {

// A letter on the floor: it turns slowly, and once walked through it shrinks away.
class BoyWalkCollectable : public engine::Behaviour {
 public:
  // Euler degrees a frame, at 60 frames a second.
  engine::Vec3 rotationSpeed{0, 1, 0};
  bool done = false;

  void OnUpdate() override;
  void CollectEffect();

 private:
  engine::Sequence ScaleDown();
};

}  // namespace com::Orblin::Verdanta::MiniGames::Tovik
