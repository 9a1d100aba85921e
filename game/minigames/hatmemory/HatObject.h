#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/minigames/hatmemory/TargetState.h"

namespace engine {
class Animator;
class ParticleSystem;
}  // namespace engine

namespace com::Orblin::Verdanta::MiniGames::Tovik {

// One hat of the shell game; its animator knows the triggers "Open", "Close" and "Win".
class HatObject : public engine::Component {
 public:
  TargetState state = TargetState::Good;
  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::ParticleSystem> openParticles;

  // The hat was tapped: it opens, puffs and tells the level manager whether it was the good one.
  void OnHit();
  // Sets a trigger on the animator, when there is one.
  void Trigger(const char* name) const;
};

}  // namespace com::Orblin::Verdanta::MiniGames::Tovik
