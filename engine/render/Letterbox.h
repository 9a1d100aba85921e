#pragma once

#include "engine/math/Vec2.h"

namespace engine {

// Whole drawable pixels, from the bottom left.
struct PixelViewport {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  bool operator==(const PixelViewport&) const = default;
};

// How the fixed 1280×720 reference screen sits in the drawable: scaled as large as it fits,
// centred, with bars on the two sides that are left over. Game code only ever sees reference
// coordinates (pixels from the bottom left, y up), so it never depends on the window's size or
// pixel density.
class Letterbox {
 public:
  static constexpr int kReferenceWidth = 1280;
  static constexpr int kReferenceHeight = 720;
  static constexpr Vec2 ReferenceSize() { return {kReferenceWidth, kReferenceHeight}; }

  // A drawable exactly the reference size.
  Letterbox() : Letterbox(kReferenceWidth, kReferenceHeight) {}
  Letterbox(int drawableWidth, int drawableHeight);

  int drawableWidth() const { return drawableWidth_; }
  int drawableHeight() const { return drawableHeight_; }
  // Where the reference screen is drawn.
  const PixelViewport& viewport() const { return viewport_; }
  // Drawable pixels per reference pixel.
  float scale() const { return scale_; }

  Vec2 DrawableToReference(Vec2 drawable) const;
  Vec2 ReferenceToDrawable(Vec2 reference) const;
  // A point in window coordinates (from the top left, y down, in the window's own units, which
  // differ from drawable pixels on high-density screens) to reference coordinates. Points in
  // the bars map outside 0..1280 × 0..720.
  Vec2 WindowToReference(Vec2 window, Vec2 windowSize) const;
  // A rectangle of the reference screen (x, y, width, height) in drawable pixels, rounded to
  // whole pixels.
  PixelViewport ReferenceToDrawable(float x, float y, float width, float height) const;

 private:
  int drawableWidth_;
  int drawableHeight_;
  PixelViewport viewport_;
  float scale_ = 1.0f;
};

}  // namespace engine
