/*
 * Derives a canvas scale from the reference size.
 */
#include "engine/ui/CanvasScaler.h"

#include <cmath>

#include "engine/math/MathUtil.h"
#include "engine/render/Letterbox.h"

namespace engine {

float CanvasScaler::scaleFactor() const {
  // Guards the divisions and logarithms below.
  if (referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1.0f;
  const Vec2 screen = Letterbox::ReferenceSize();
  const float logWidth = std::log2(screen.x / referenceResolution.x);
  const float logHeight = std::log2(screen.y / referenceResolution.y);
  // Width ratio 2 and height ratio 0.5 at match 0.5 average to log 0, so the factor is 1.
  return std::exp2(std::lerp(logWidth, logHeight, math::Clamp01(matchWidthOrHeight)));
}

}  // namespace engine
