#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vec3.h"

// A camera that eases towards its target, keeping the offset it started with (2.5 units lower).
class CameraFollow : public engine::Component {
 public:
  static constexpr float kDrop = 2.5f;
  static constexpr float kSharpness = 10;

  engine::Ref<engine::Transform> target;
  engine::Vec3 offset;

  void OnStart() override;
  void OnLateUpdate() override;
};
