#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vec2.h"

namespace engine {
class Transform;
}

namespace com::Orblin::Verdanta::MiniGames::Tovik {

// Follows the bird up and down, smoothly and within a band; sideways it stays put.
class FlappyBird_CameraFollow : public engine::Component {
 public:
  engine::Ref<engine::Transform> target;
  // Lowest and highest camera y.
  engine::Vec2 cameraYClamp{0, 10};
  float ySmoothTime = 0.1f;
  float yVelocity = 0;

  void OnFixedUpdate() override;
};

}  // namespace com::Orblin::Verdanta::MiniGames::Tovik
