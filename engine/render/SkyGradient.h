#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/render/Renderable.h"

namespace engine {

// A camera's background as a vertical gradient instead of one colour: put it on the camera's
// object. It fills the camera's view behind everything else, before the opaque surfaces.
class SkyGradient : public Component, public Renderable {
 public:
  static constexpr int kBackgroundQueue = 1000;

  Color top{0.36f, 0.62f, 0.92f, 1};
  Color bottom{0.93f, 0.86f, 0.74f, 1};

  void Collect(RenderQueue& queue) override;
};

}  // namespace engine
