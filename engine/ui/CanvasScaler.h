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
};

}  // namespace engine
