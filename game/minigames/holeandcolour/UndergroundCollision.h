#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics3d/CollisionListener.h"

namespace engine {
class AudioSource;
}

namespace com::Orblin::Verdanta::MiniGames::Tovik {

// The trigger under the whole ground: what falls through the hole ends here.
class UndergroundCollision : public engine::Component, public engine::CollisionListener {
 public:
  // Played for everything that falls in.
  engine::Ref<engine::AudioSource> fallSound;

  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace com::Orblin::Verdanta::MiniGames::Tovik
