#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
}

namespace com::Orblin::Verdanta::MiniGames::Tovik {

// A pair of tubes with a letter between them, sliding towards the bird.
class Flappy_TubeObstacle : public engine::Component {
 public:
  engine::Ref<engine::Transform> letterSpawnPoint;
  // World units a second.
  float speed = 1;

  void OnUpdate() override;
  // Taken again from the pool: its old letter goes, hidden parts come back, the next letter comes.
  void RefreshParts();
};

}  // namespace com::Orblin::Verdanta::MiniGames::Tovik
