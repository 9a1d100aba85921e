#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

// A background cloud drifting left that reappears at the right edge of the camera's view.
class CloudRegenerator : public engine::Component {
 public:
  static constexpr float kSpeedFactor = 1.5f;
  static constexpr float kMargin = 20;

  engine::Ref<engine::Transform> cameraTarget;
  float cloudSpeed = 0;

  float height = 0;
  float width = 0;

  void OnStart() override;
  void OnUpdate() override;
};
