#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioSource;
class Camera;
}  // namespace engine

// Cuts every chain link the finger is on, held still or sliding.
class RopeCutter : public engine::Component {
 public:
  // Turns the finger's screen point into the world.
  engine::Ref<engine::Camera> cam;
  // Played for each link cut.
  engine::Ref<engine::AudioSource> cutSound;

  void OnUpdate() override;
};
