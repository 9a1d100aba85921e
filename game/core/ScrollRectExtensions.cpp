/*
 * Works out how far a scroll view must move to bring an element to the middle. ScrollToCenter
 * measures the element in the view's local space, takes the gap between the two centres, has
 * NormalizeScrollDistance turn it into a fraction of the scroll range, and moves the position by
 * that much. TransformBoundsTo does the change of space for both the target and the content, so
 * all the lengths compared are in the view's units.
 */
#include "game/core/ScrollRectExtensions.h"

#include <algorithm>
#include <limits>

#include "engine/core/Object.h"
#include "engine/math/Vec3.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"

namespace {

int Index(RectTransformAxis axis) {
  return axis == RectTransformAxis::Horizontal ? 0 : 1;
}

float Along(const engine::Vec3& v, RectTransformAxis axis) {
  return Index(axis) == 0 ? v.x : v.y;
}

// The viewport is what clips the content, so it is preferred; without one the scroll view's own
// rectangle serves. The result can be null, and both callers check for that.
engine::RectTransform* View(engine::ScrollView& scrollRect) {
  if (engine::RectTransform* viewport = scrollRect.viewport.get()) return viewport;
  return scrollRect.GetComponent<engine::RectTransform>();
}

// The second part is half the size, measured from the centre outwards, and z is flat.
engine::Bounds BoxOf(const engine::RectTransform& rect) {
  const engine::Rect box = rect.rect();
  return {{box.center().x, box.center().y, 0}, {box.width / 2, box.height / 2, 0}};
}

}  // namespace

void ScrollRectExtensions::ScrollToCenter(engine::ScrollView& scrollRect,
                                          engine::RectTransform& target, RectTransformAxis axis) {
  engine::RectTransform* view = View(scrollRect);
  if (!view) return;
  const engine::Bounds bounds = TransformBoundsTo(&target, *view);
  const float offset = Along(BoxOf(*view).center, axis) - Along(bounds.center, axis);
  // With content 1000 wide and a view of 400, 600 is hidden. A target centred 150 to the right of
  // the view's centre gives offset -150 and distance -0.25, and subtracting that moves the
  // position from 0.5 to 0.75.
  const float distance = NormalizeScrollDistance(scrollRect, axis, offset);
  if (axis == RectTransformAxis::Horizontal) {
    scrollRect.SetHorizontalNormalizedPosition(
        std::clamp(scrollRect.horizontalNormalizedPosition() - distance, 0.0f, 1.0f));
  } else {
    scrollRect.SetVerticalNormalizedPosition(
        std::clamp(scrollRect.verticalNormalizedPosition() - distance, 0.0f, 1.0f));
  }
}

engine::Bounds ScrollRectExtensions::TransformBoundsTo(const engine::RectTransform* source,
                                                       const engine::RectTransform& target) {
  if (!source) return {};
  constexpr float kLargest = std::numeric_limits<float>::max();
  // The limits start inverted, so the first corner that maps replaces both of them. If none does,
  // min stays above max, which the test after the loop detects.
  engine::Vec3 min{kLargest, kLargest, kLargest};
  engine::Vec3 max{-kLargest, -kLargest, -kLargest};
  // Reading corners syncs the layout chain, which is why the queries are not const.
  auto& from = const_cast<engine::RectTransform&>(*source);
  auto& into = const_cast<engine::RectTransform&>(target);
  for (const engine::Vec2 corner : from.GetWorldCorners()) {
    engine::Vec2 local;
    if (!into.ScreenPointToLocal(corner, local)) continue;
    const engine::Vec3 point{local.x, local.y, 0};
    min = engine::Vec3::Min(min, point);
    max = engine::Vec3::Max(max, point);
  }
  if (min.x > max.x) return {};  // edge-on: no corner maps
  return engine::Bounds::FromMinMax(min, max);
}

// Divides by the hidden length, not the content length, because the normalised position runs from
// 0 to 1 over just the part that does not fit.
float ScrollRectExtensions::NormalizeScrollDistance(engine::ScrollView& scrollRect,
                                                    RectTransformAxis axis, float distance) {
  engine::RectTransform* view = View(scrollRect);
  if (!view) return 0;
  const engine::Bounds content = TransformBoundsTo(scrollRect.content.get(), *view);
  const float hidden = Along(content.size(), axis) - Along(BoxOf(*view).size(), axis);
  // Content that fits the view has nothing to scroll (and would divide by zero or flip sign).
  if (hidden <= 0) return 0;
  return distance / hidden;
}
