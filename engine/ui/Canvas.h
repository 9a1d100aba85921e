#pragma once

#include "engine/core/CachedComponent.h"
#include "engine/core/Component.h"
#include "engine/math/Vec2.h"

namespace engine {

class CanvasScaler;

// The root of a screen-space UI tree, drawn over the world. Canvases draw in increasing
// `sortingOrder` (equal orders in the order they were made); inside a canvas, parents draw
// before children and siblings in sibling order. Its RectTransform fills the screen (its
// parent's rectangle, for a canvas under another one).
//
// A canvas under another one is drawn as part of it, unless `overrideSorting` is set: then it
// draws, and takes touches, in its own `sortingOrder` among the other canvases, still faded by
// the canvas groups above it. A scene's panel can so cover a canvas of another scene.
class Canvas : public Component {
 public:
  int sortingOrder = 0;
  bool overrideSorting = false;

  // Canvas units per reference pixel, from a CanvasScaler on the same object (1 without one).
  float scaleFactor() const;
  // The screen in canvas units.
  Vec2 size() const;
  void OnCreate() override;

 private:
  mutable CachedComponent<CanvasScaler> scaler_;
};

}  // namespace engine
