#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vec2.h"

namespace engine {
class MeshRenderer;
}

namespace com::Orblin::Verdanta::MiniGames::Tovik {

// A background picture drifting sideways: its texture offset runs round [0, 1) (the material's
// texture must repeat).
class ParallexImageOffset : public engine::Component {
 public:
  // A whole turn of the picture takes 300 / speed seconds.
  float speed = 10;
  engine::Ref<engine::MeshRenderer> myRenderer;
  engine::Vec2 newOffset;
  float position = 0;
  float yOffset = 0;

  void OnCreate() override;
  void OnUpdate() override;
};

}  // namespace com::Orblin::Verdanta::MiniGames::Tovik
