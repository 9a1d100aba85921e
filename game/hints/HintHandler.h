#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
class Object;
class Rigidbody2D;
}  // namespace engine

// Drags a trail object after the finger while the screen is touched.
class HintHandler : public engine::Component {
 public:
  bool isCutting = false;
  engine::Ref<engine::Rigidbody2D> rb;
  engine::Ref<engine::Camera> cam;
  engine::Ref<engine::Object> Blade;
  engine::Ref<engine::Object> currentBlade;

  void OnStart() override;
  void OnUpdate() override;

  void stopCutting();
  void updateCut();
};
