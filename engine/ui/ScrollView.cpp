/*
 * Scrolls by moving the content's anchoredPosition, with bounds measured in the viewport's local
 * space. ContentBounds maps the content's corners there, InBoundsOffset tells how far the content
 * must move to be back in bounds, and MoveContentTo does the writing for drags, jumps and gliding
 * alike. A drag records its start, follows the pointer from it and leaves a velocity, which
 * OnLateUpdate turns into a glide or a spring back.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/World.h"
#include "engine/math/MathUtil.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// Position along one axis of the part hidden beyond the start edge, 0..1; 0 when nothing is
// hidden.
float Normalized(float viewMin, float viewSize, float contentMin, float contentSize) {
  const float hidden = contentSize - viewSize;
  // Written as a negation so that NaN also gives 0. A view 100 wide at 0 over content 300 wide at
  // -50 hides 200 and gives 50 / 200 = 0.25.
  if (!(hidden > 0.0f)) return 0.0f;
  return math::Clamp01((viewMin - contentMin) / hidden);
}

}  // namespace

RectTransform* ScrollView::View() const {
  if (RectTransform* view = viewport.get()) return view;
  return GetComponent<RectTransform>();
}

Rect ScrollView::ViewportScreenRect() {
  RectTransform* view = View();
  return view ? view->WorldRect() : Rect{};
}

Rect ScrollView::ContentBounds() {
  RectTransform* view = View();
  RectTransform* moved = content.get();
  if (!view || !moved) return {};
  Vec2 low{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
  // The extremes start inverted, so the first corner replaces both.
  Vec2 high = -low;
  for (Vec2 corner : moved->GetWorldCorners()) {
    Vec2 local;
    // One corner that cannot be mapped voids the whole result.
    if (!view->ScreenPointToLocal(corner, local)) return {};
    low = {std::min(low.x, local.x), std::min(low.y, local.y)};
    high = {std::max(high.x, local.x), std::max(high.y, local.y)};
  }
  return Rect::MinMaxRect(low.x, low.y, high.x, high.y);
}

Vec2 ScrollView::normalizedPosition() {
  RectTransform* view = View();
  if (!view || !content) return {};
  const Rect box = view->rect();
  const Rect bounds = ContentBounds();
  return {Normalized(box.xMin(), box.width, bounds.xMin(), bounds.width),
          Normalized(box.yMin(), box.height, bounds.yMin(), bounds.height)};
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
  RectTransform* view = View();
  RectTransform* moved = content.get();
  if (!view || !moved) return;
  const Rect box = view->rect();
  const Rect bounds = ContentBounds();
  Vec2 shift;
  const float hiddenX = bounds.width - box.width, hiddenY = bounds.height - box.height;
  // The inverse of Normalized: with a view 100 wide at 0 and content 300 wide at -50, x = 0.5
  // gives 0 - 100 + 50 = -50, which puts the content's left edge at -100. An axis with nothing
  // hidden does not move.
  if (hiddenX > 0) shift.x = box.xMin() - math::Clamp01(position.x) * hiddenX - bounds.xMin();
  if (hiddenY > 0) shift.y = box.yMin() - math::Clamp01(position.y) * hiddenY - bounds.yMin();
  // The shift is in viewport units, which match the content's anchored units only while its parent
  // is not rotated or scaled against the viewport.
  MoveContentTo(moved->anchoredPosition + shift);
  // Stops an earlier glide from carrying the content away from the new place.
  velocity_ = {};
}

// Writes the other axis back as it reads now, clamped to 0..1; the velocity is cleared on both
// axes.
void ScrollView::SetHorizontalNormalizedPosition(float x) {
  SetNormalizedPosition({x, normalizedPosition().y});
}

void ScrollView::SetVerticalNormalizedPosition(float y) {
  SetNormalizedPosition({normalizedPosition().x, y});
}

Vec2 ScrollView::NormalizedPositionFor(Vec2 contentPoint) {
  RectTransform* view = View();
  RectTransform* moved = content.get();
  if (!view || !moved) return {};
  const Rect box = view->rect();
  const Rect bounds = ContentBounds();
  const Rect own = moved->rect();
  // The point's distance from the content's bottom-left corner.
  const Vec2 along = contentPoint - own.position();
  const float hiddenX = bounds.width - box.width, hiddenY = bounds.height - box.height;
  // Half the view is taken off to centre the point: 150 along content 300 wide in a view of 100
  // gives (150 - 50) / 200 = 0.5. Points near the ends clamp and sit off centre.
  return {hiddenX > 0 ? math::Clamp01((along.x - box.width / 2) / hiddenX) : 0.0f,
          hiddenY > 0 ? math::Clamp01((along.y - box.height / 2) / hiddenY) : 0.0f};
}

Vec2 ScrollView::InBoundsOffset() {
  RectTransform* view = View();
  if (!view || !content) return {};
  const Rect box = view->rect();
  const Rect bounds = ContentBounds();
  Vec2 offset;
  // Small content rests at the start: the left edge, and the top edge (lists read downwards).
  if (bounds.width <= box.width) {
    offset.x = box.xMin() - bounds.xMin();
  } else if (bounds.xMin() > box.xMin()) {
    offset.x = box.xMin() - bounds.xMin();
  } else if (bounds.xMax() < box.xMax()) {
    offset.x = box.xMax() - bounds.xMax();
  }
  if (bounds.height <= box.height) {
    offset.y = box.yMax() - bounds.yMax();
  } else if (bounds.yMin() > box.yMin()) {
    offset.y = box.yMin() - bounds.yMin();
  } else if (bounds.yMax() < box.yMax()) {
    offset.y = box.yMax() - bounds.yMax();
  }
  // A locked axis reports no offset, so neither the drag nor the spring tries to correct it.
  if (!horizontal) offset.x = 0;
  if (!vertical) offset.y = 0;
  return offset;
}

// Resistance grows with the pull and the result stays below the view's size: 100 too far in a view
// of 100 gives (1 - 1 / 1.55) * 100, about 35.5. The sign of the pull is kept.
float ScrollView::RubberDelta(float overStretch, float viewSize) {
  if (!(viewSize > 0)) return 0.0f;
  return (1.0f - 1.0f / (std::abs(overStretch) * 0.55f / viewSize + 1.0f)) * viewSize *
         math::Sign(overStretch);
}

void ScrollView::MoveContentTo(Vec2 anchoredPosition) {
  RectTransform* moved = content.get();
  // A NaN or infinite position is refused, since it would spread through the layout of everything
  // below.
  if (!moved || !std::isfinite(anchoredPosition.x) || !std::isfinite(anchoredPosition.y)) return;
  if (!horizontal) anchoredPosition.x = moved->anchoredPosition.x;
  if (!vertical) anchoredPosition.y = moved->anchoredPosition.y;
  moved->SetAnchoredPosition(anchoredPosition);
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
  RectTransform* view = View();
  // Measured from where the press began, so the distance covered before the drag was recognised
  // counts too. If the point cannot be mapped, `dragging_` stays as it was.
  if (!view || !content || !view->ScreenPointToLocal(event.pressPosition, pointerStart_)) return;
  contentStart_ = content->anchoredPosition;
  velocity_ = {};
  dragging_ = true;
}

void ScrollView::OnDrag(const PointerEvent& event) {
  RectTransform* view = View();
  Vec2 local;
  if (!dragging_ || !view || !content || !view->ScreenPointToLocal(event.position, local)) return;
  // Starts from the recorded place each time instead of adding up deltas, so the rubber band's
  // correction does not compound from event to event.
  MoveContentTo(contentStart_ + (local - pointerStart_));
  const Vec2 offset = InBoundsOffset();
  if (offset.x == 0 && offset.y == 0) return;
  // This is the in-bounds place. The offset points inwards, so subtracting its RubberDelta lets
  // the content out again: an offset of -100 in a view of 100 leaves it about 35.5 past the edge.
  Vec2 position = content->anchoredPosition + offset;
  const Rect box = view->rect();
  if (elastic) {
    if (offset.x != 0) position.x -= RubberDelta(offset.x, box.width);
    if (offset.y != 0) position.y -= RubberDelta(offset.y, box.height);
  }
  MoveContentTo(position);
}

void ScrollView::OnEndDrag(const PointerEvent&) {
  // The velocity is kept for the glide.
  dragging_ = false;
}

void ScrollView::OnLateUpdate() {
  RectTransform* moved = content.get();
  // Unscaled time keeps scrolling independent of the game's time scale. A zero step is refused
  // below, as the velocity divides by it.
  const float dt = static_cast<float>(world().clock().unscaledDeltaTime());
  if (!moved || !(dt > 0)) return;
  Vec2 position = moved->anchoredPosition;
  if (dragging_) {
    if (inertia) {
      const Vec2 frameVelocity = (position - previousPosition_) / dt;
      // Blends towards this frame's speed, 20% of the way at dt = 0.02, which evens out jitter and
      // lets the speed die down while the pointer rests.
      velocity_ = Vec2::Lerp(velocity_, frameVelocity, dt * 10);
    }
  } else {
    const Vec2 offset = InBoundsOffset();
    // The pointers let one loop body serve both axes, so one can spring back while the other still
    // glides.
    float* axes[] = {&position.x, &position.y};
    float* speeds[] = {&velocity_.x, &velocity_.y};
    const float offsets[] = {offset.x, offset.y};
    for (int axis = 0; axis < 2; ++axis) {
      float& value = *axes[axis];
      float& speed = *speeds[axis];
      if (offsets[axis] != 0 && elastic) {
        // The target is the in-bounds place, approached from the current speed, so a fling runs on
        // into the spring.
        value = math::SmoothDamp(value, value + offsets[axis], speed, elasticity,
                                 std::numeric_limits<float>::infinity(), dt);
        if (std::abs(speed) < 1) speed = 0;
      } else if (offsets[axis] != 0) {
        value += offsets[axis];
        speed = 0;
      } else if (inertia) {
        // The power makes the decay independent of the frame rate: two steps of 0.01 slow it as
        // much as one of 0.02.
        speed *= std::pow(decelerationRate, dt);
        // Ends the long slow tail once the speed is under one unit per second.
        if (std::abs(speed) < 1) speed = 0;
        value += speed * dt;
      } else {
        speed = 0;
      }
    }
    if (position != moved->anchoredPosition) MoveContentTo(position);
  }
  // Recorded on idle frames too, so a new drag's first velocity covers one frame's movement only.
  previousPosition_ = moved->anchoredPosition;
}

}  // namespace engine
