#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vec2.h"

namespace engine {

// Scales a canvas so that a layout made for `referenceResolution` fills the screen, matching
// the width (0), the height (1) or a blend of both in log space.
class CanvasScaler : public Component {
 public:
  Vec2 referenceResolution{1280, 720};
  float matchWidthOrHeight = 0.5f;

  float scaleFactor() const;

 private:
  // The factor and what it was worked out from: layouts ask for it many times a frame.
  mutable Vec2 factorFor_;  // none yet: a resolution is never 0
  mutable float factorMatch_ = 0.0f;
  mutable float factor_ = 1.0f;
};

}  // namespace engine
