#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
}

namespace com::Orblin::Verdanta::MiniGames::Tovik {

// The ground under the bird: pieces laid along z slide back, and one that has passed goes to the
// front.
class Flappy_GroundMover : public engine::Component {
 public:
  float speed = 1;
  std::vector<engine::Ref<engine::Transform>> groundTils;
  bool isPlaying = false;
  engine::Ref<engine::Transform> lastOne;

  void OnUpdate() override;
  void StartPlaying();
};

}  // namespace com::Orblin::Verdanta::MiniGames::Tovik
