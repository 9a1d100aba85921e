/*
 * Works out the canvas scale and keeps it until the resolution or the match changes.
 */
#include "engine/ui/CanvasScaler.h"

#include <cmath>

#include "engine/math/MathUtil.h"
#include "engine/render/Letterbox.h"

namespace engine {

float CanvasScaler::scaleFactor() const {
  if (referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1.0f;
  if (referenceResolution.x == factorFor_.x && referenceResolution.y == factorFor_.y &&
      matchWidthOrHeight == factorMatch_)
    return factor_;
  const Vec2 screen = Letterbox::ReferenceSize();
  const float logWidth = std::log2(screen.x / referenceResolution.x);
  const float logHeight = std::log2(screen.y / referenceResolution.y);
  // In log space opposite ratios cancel: 2 across and 0.5 down with a match of 0.5 average to 0, a
  // factor of 1.
  factor_ = std::exp2(std::lerp(logWidth, logHeight, math::Clamp01(matchWidthOrHeight)));
  factorFor_ = referenceResolution;
  factorMatch_ = matchWidthOrHeight;
  return factor_;
}

}  // namespace engine
