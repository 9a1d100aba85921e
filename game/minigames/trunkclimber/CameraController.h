#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/sequence/Behaviour.h"

namespace engine {
class Transform;
}

class GameManager;
class ParentPlayerController;
class PlayerController;

// Follows the runner along x at a share of its speed, faster when the runner leads, and never
// waits: a runner stopped by a branch falls behind the view.
class CameraController : public engine::Behaviour {
 public:
  float camSpeedFactor = 0.8f;
  engine::Ref<GameManager> gameManager;
  engine::Ref<ParentPlayerController> parentPlayerController;
  engine::Ref<PlayerController> playerController;
  // One is the background, drawn at the start.
  std::vector<engine::Color> colors;

  void OnStart() override;

 private:
  engine::Sequence Follow();

  float cameraSpeed = 0;
  float defaultCameraSpeed = 0;
  float initialDeltaX = 0;
  engine::Ref<engine::Transform> playerTransform;
};
