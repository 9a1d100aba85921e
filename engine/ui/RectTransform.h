#pragma once

#include <array>

#include "engine/core/CachedComponent.h"
#include "engine/core/Component.h"
#include "engine/math/Rect.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"

namespace engine {

class Canvas;

// A UI element's box, laid out in its parent's box: anchors (fractions of the parent's box)
// plus an offset and a size change, around a pivot. It drives the position of the object's
// Transform, so rotation and scale of the Transform apply to the box. Units are canvas units,
// which are reference pixels under an unscaled canvas.
class RectTransform : public Component {
 public:
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  // The pivot relative to the anchors' reference point.
  Vec2 anchoredPosition;
  // Size minus the anchors' span: the size itself when both anchors are the same point.
  Vec2 sizeDelta{100, 100};
  Vec2 pivot{0.5f, 0.5f};

  void SetAnchoredPosition(Vec2 position);
  void SetAnchoredX(float x) { SetAnchoredPosition({x, anchoredPosition.y}); }
  void SetAnchoredY(float y) { SetAnchoredPosition({anchoredPosition.x, y}); }
  void SetSizeDelta(Vec2 size);
  void SetAnchors(Vec2 min, Vec2 max);
  Vec2 anchoredPositionValue() const { return anchoredPosition; }
  // Puts the pivot at a world point by moving anchoredPosition (a position written straight
  // into the Transform would be undone by the next Sync). The world z is kept as given.
  void SetPosition(const Vec3& world);
  Vec2 sizeDeltaValue() const { return sizeDelta; }

  // The box in the object's own space, relative to the pivot.
  Rect rect() const;
  Vec2 size() const { return rect().size(); }
  // Screen corners (reference pixels): bottom-left, bottom-right, top-right, top-left.
  std::array<Vec2, 4> GetWorldCorners();
  // The axis-aligned screen box around the corners.
  Rect WorldRect();
  // The screen point in the box's own space (relative to the pivot); false when the box is
  // edge-on and no point maps.
  bool ScreenPointToLocal(Vec2 screen, Vec2& local);
  bool ContainsScreenPoint(Vec2 screen);
  // The pivot's place on the screen (reference pixels), and moving it there by changing the
  // anchored position, so the layout keeps the new place.
  Vec2 screenPosition();
  void SetScreenPosition(Vec2 screen);

  // The parent's RectTransform, none at a canvas root.
  RectTransform* parentRect() const;
  // Writes the pivot's place into the Transform; the UI system does it for every element each
  // frame, top down.
  void Sync();
  // Sync of this element and every ancestor, for readers outside the frame's layout.
  void SyncChain();

 private:
  Rect ParentBox() const;
  // Where the pivot sits in the parent's space with a zero anchoredPosition.
  Vec2 AnchorPoint() const;
  float CanvasScale() const;

  // The layout reads them for every element every frame, up the tree.
  mutable CachedComponent<RectTransform> parentRect_;
  mutable CachedComponent<Canvas> canvas_;
};

}  // namespace engine
