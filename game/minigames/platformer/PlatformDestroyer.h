#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
}

// Removes its platform once it has scrolled well out of the view to the left.
class PlatformDestroyer : public engine::Component {
 public:
  engine::Ref<engine::Camera> cam;
  // The view's size in world units.
  float height = 0;
  float width = 0;

  void OnEnable() override;
  void OnUpdate() override;
};
