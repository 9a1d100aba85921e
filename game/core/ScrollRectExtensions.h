#pragma once

#include "engine/math/Bounds.h"

namespace engine {
class RectTransform;
class ScrollView;
}  // namespace engine

enum class RectTransformAxis { Horizontal = 0, Vertical = 1 };

// Scrolling maths for the level map.
class ScrollRectExtensions {
 public:
  // Centres `target` in the scroll view's view along `axis`, clamped to the scroll range.
  static void ScrollToCenter(engine::ScrollView& scrollRect, engine::RectTransform& target,
                             RectTransformAxis axis);
  // The box of `source`'s corners in `target`'s local space; empty when `source` is absent.
  static engine::Bounds TransformBoundsTo(const engine::RectTransform* source,
                                          const engine::RectTransform& target);
  // `distance` in normalised scroll units; 0 when the content is not larger than the view.
  static float NormalizeScrollDistance(engine::ScrollView& scrollRect, RectTransformAxis axis,
                                       float distance);
};
