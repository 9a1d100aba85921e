/*
 * Fits the reference screen into the drawable at one scale, centres it, and converts points
 * between window, drawable and reference coordinates. Points in the bars map outside the reference
 * range and are not clamped.
 */
#include "engine/render/Letterbox.h"

#include <algorithm>
#include <cmath>

namespace engine {

Letterbox::Letterbox(int drawableWidth, int drawableHeight)
    : drawableWidth_(std::max(drawableWidth, 1)), drawableHeight_(std::max(drawableHeight, 1)) {
  // The smaller ratio makes both sides fit: for 1280×720 in a 1600×1200 drawable it is 1.25,
  // giving 1600×900 with bars of 150 above and below.
  scale_ = std::min(static_cast<float>(drawableWidth_) / kReferenceWidth,
                    static_cast<float>(drawableHeight_) / kReferenceHeight);
  const int width =
      std::clamp(static_cast<int>(std::lround(kReferenceWidth * scale_)), 1, drawableWidth_);
  const int height =
      std::clamp(static_cast<int>(std::lround(kReferenceHeight * scale_)), 1, drawableHeight_);
  viewport_ = {(drawableWidth_ - width) / 2, (drawableHeight_ - height) / 2, width, height};
}

Vec2 Letterbox::DrawableToReference(Vec2 drawable) const {
  return {(drawable.x - viewport_.x) * kReferenceWidth / viewport_.width,
          (drawable.y - viewport_.y) * kReferenceHeight / viewport_.height};
}

Vec2 Letterbox::ReferenceToDrawable(Vec2 reference) const {
  return {viewport_.x + reference.x * viewport_.width / kReferenceWidth,
          viewport_.y + reference.y * viewport_.height / kReferenceHeight};
}

Vec2 Letterbox::WindowToReference(Vec2 window, Vec2 windowSize) const {
  const float toDrawableX = windowSize.x > 0 ? drawableWidth_ / windowSize.x : 1.0f;
  const float toDrawableY = windowSize.y > 0 ? drawableHeight_ / windowSize.y : 1.0f;
  // Window y runs down from the top and drawable y up from the bottom, hence the subtraction.
  return DrawableToReference({window.x * toDrawableX, drawableHeight_ - window.y * toDrawableY});
}

PixelViewport Letterbox::ReferenceToDrawable(float x, float y, float width, float height) const {
  const Vec2 from = ReferenceToDrawable(Vec2{x, y});
  const Vec2 to = ReferenceToDrawable(Vec2{x + width, y + height});
  // Edges are rounded, not sizes, so rectangles sharing an edge meet without gap or overlap.
  const int x0 = static_cast<int>(std::lround(from.x)), y0 = static_cast<int>(std::lround(from.y));
  return {x0, y0, static_cast<int>(std::lround(to.x)) - x0,
          static_cast<int>(std::lround(to.y)) - y0};
}

}  // namespace engine
