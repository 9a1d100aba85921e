#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace engine {

// The scene's key light: shines along its object's forward axis. While enabled it sets the
// world's SceneLighting each frame before drawing.
class DirectionalLight : public Component {
 public:
  Color color{1.0f, 0.92f, 0.78f, 1};
  float intensity = 0.85f;
  Color ambientColor{0.42f, 0.46f, 0.55f, 1};

  void OnEnable() override { Apply(); }
  void OnLateUpdate() override { Apply(); }

 private:
  void Apply();
};

}  // namespace engine
