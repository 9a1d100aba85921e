#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Rect.h"
#include "engine/math/Vec2.h"
#include "engine/ui/DragHandler.h"

namespace engine {

class RectTransform;

// Shows part of `content` through `viewport` (its own box when none; drawing and touches are
// cut to it). Dragging moves the content along the enabled axes; let go, it glides on
// (inertia) and springs back inside the edges (elastic) or stops at them (not elastic).
// Normalised positions run 0..1: 0 shows the left or bottom end, 1 the right or top; content
// no larger than the viewport along an axis is at 0 there.
class ScrollView : public Component, public DragHandler {
 public:
  Ref<RectTransform> content;
  Ref<RectTransform> viewport;
  bool horizontal = true;
  bool vertical = true;
  bool elastic = true;
  float elasticity = 0.1f;  // seconds to spring back
  bool inertia = true;
  float decelerationRate = 0.135f;  // velocity left after one second

  Vec2 normalizedPosition();
  void SetNormalizedPosition(Vec2 position);
  float horizontalNormalizedPosition() { return normalizedPosition().x; }
  float verticalNormalizedPosition() { return normalizedPosition().y; }
  void SetHorizontalNormalizedPosition(float x);
  void SetVerticalNormalizedPosition(float y);
  // The normalised position that brings `contentPoint` (in the content's own space) to the
  // middle of the viewport, as near as the ends allow.
  Vec2 NormalizedPositionFor(Vec2 contentPoint);
  Vec2 velocity() const { return velocity_; }
  void StopMovement() { velocity_ = {}; }

  // The viewport's box on screen: where content is drawn and touched.
  Rect ViewportScreenRect();

  // The content follows the finger from where it went down, not from where the drag began.
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void OnLateUpdate() override;

 private:
  RectTransform* View() const;
  // The content's box in the viewport's space.
  Rect ContentBounds();
  // How far the content must move to sit inside the viewport's edges.
  Vec2 InBoundsOffset();
  static float RubberDelta(float overStretch, float viewSize);
  void MoveContentTo(Vec2 anchoredPosition);

  bool dragging_ = false;
  Vec2 pointerStart_;
  Vec2 contentStart_;
  Vec2 previousPosition_;
  Vec2 velocity_;
};

}  // namespace engine
