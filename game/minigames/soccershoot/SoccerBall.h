#pragma once

#include "engine/core/Component.h"
#include "engine/physics3d/CollisionListener.h"
#include "game/kit/IObjectPoolObjects.h"

namespace com::Orblin::Verdanta::MiniGames::Tovik {

// The kicked ball: the first letter it flies through is collected; the pool hands it out again
// with `Hit` cleared.
class SoccerBall : public engine::Component,
                   public engine::CollisionListener,
                   public IObjectPoolObjects {
 public:
  bool Hit = false;

  void ResetBeforeRespawn() override { Hit = false; }
  void ResetBeforeRespawn(const engine::Vec3&) override { Hit = false; }

  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace com::Orblin::Verdanta::MiniGames::Tovik
