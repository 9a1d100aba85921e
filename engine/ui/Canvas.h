#pragma once

#include "engine/core/CachedComponent.h"
#include "engine/core/Component.h"
#include "engine/math/Vec2.h"

namespace engine {

class CanvasScaler;

// The root of a screen-space UI tree, drawn over the world. Canvases draw in increasing
// `sortingOrder` (equal orders in the order they were made); inside a canvas, parents draw
// before children and siblings in sibling order. Its RectTransform fills the screen.
class Canvas : public Component {
 public:
  int sortingOrder = 0;

  // Canvas units per reference pixel, from a CanvasScaler on the same object (1 without one).
  float scaleFactor() const;
  // The screen in canvas units.
  Vec2 size() const;
  void OnCreate() override;

 private:
  mutable CachedComponent<CanvasScaler> scaler_;
};

}  // namespace engine
