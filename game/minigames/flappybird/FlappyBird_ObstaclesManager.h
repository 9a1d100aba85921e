#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vec2.h"

namespace engine {
class Transform;
}

namespace com::Orblin::Verdanta::MiniGames::Tovik {

// Sends a tube pair from pool 0 every `spawnTime` seconds, at a height drawn in the range.
class FlappyBird_ObstaclesManager : public engine::Component {
 public:
  engine::Ref<engine::Transform> spawnPoint;
  float spawnTime = 2.5f;
  // Lowest and highest y of a tube pair.
  engine::Vec2 spawnYRange{0, 0};
  float currentTime = 0;

  void OnUpdate() override;
};

}  // namespace com::Orblin::Verdanta::MiniGames::Tovik
