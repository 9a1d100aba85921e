/*
 * Lays a box out inside its parent's box and writes the pivot's place into the Transform. Sizes
 * come from the fields alone: rect() asks ParentBox(), which asks the parent's rect(), up to a
 * canvas root that takes the screen size. Screen and world queries also need current Transforms,
 * so they run SyncChain() first, while the setters sync just their own element.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"

namespace engine {

void RectTransform::SetAnchoredPosition(Vec2 position) {
  anchoredPosition = position;
  Sync();
}

void RectTransform::SetSizeDelta(Vec2 size) {
  sizeDelta = size;
  Sync();
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
  anchorMin = min;
  anchorMax = max;
  Sync();
}

RectTransform* RectTransform::parentRect() const {
  const Transform* parent = transform().parent();
  return parent ? parentRect_.Get(&parent->object()) : nullptr;
}

float RectTransform::CanvasScale() const {
  const Canvas* canvas = canvas_.Get(&object());
  return canvas ? canvas->scaleFactor() : 1.0f;
}

// A canvas root lays out in the screen, in canvas units.
Rect RectTransform::ParentBox() const {
  if (const RectTransform* parent = parentRect()) return parent->rect();
  const Canvas* canvas = canvas_.Get(&object());
  return canvas ? Rect{0, 0, canvas->size().x, canvas->size().y} : Rect{};
}

Rect RectTransform::rect() const {
  const Rect parent = ParentBox();
  // Anchors 0 and 1 in a parent 400 wide span 400; a sizeDelta of -20 leaves 380, and a pivot of
  // 0.5 puts the left edge at -190.
  const Vec2 span = (anchorMax - anchorMin) * parent.size();
  const Vec2 size = span + sizeDelta;
  return {-size.x * pivot.x, -size.y * pivot.y, size.x, size.y};
}

Vec2 RectTransform::AnchorPoint() const {
  const Rect parent = ParentBox();
  const Vec2 low = parent.position() + anchorMin * parent.size();
  const Vec2 high = parent.position() + anchorMax * parent.size();
  // The pivot also picks the point between the anchors: with anchors at -100 and 100, a pivot of
  // 0.25 gives -50.
  return low + (high - low) * pivot;
}

void RectTransform::SetPosition(const Vec3& world) {
  // The ancestors must be in place before the world point is taken into the parent's space.
  if (RectTransform* parent = parentRect()) parent->SyncChain();
  const Transform* parent = transform().parent();
  const Vec3 local = parent ? parent->InverseTransformPoint(world) : world;
  Vec2 place = local.ToVec2();
  // A root's Transform is in reference pixels but its anchors are in canvas units: at scale 2, 600
  // pixels are 300 units.
  if (!parentRect()) place = place / CanvasScale();
  anchoredPosition = place - AnchorPoint();
  // Written for the z: Sync works out x and y again but keeps the z it finds.
  transform().SetLocalPosition({local.x, local.y, local.z});
  Sync();
}

void RectTransform::Sync() {
  Vec2 place = AnchorPoint() + anchoredPosition;
  if (!parentRect()) place = place * CanvasScale();
  const Vec3 current = transform().localPosition();
  // An unchanged place is not written, so a still layout leaves its Transforms alone.
  if (current.x != place.x || current.y != place.y)
    transform().SetLocalPosition({place.x, place.y, current.z});
}

void RectTransform::SyncChain() {
  // The parent goes first, so positions settle from the root down.
  if (RectTransform* parent = parentRect()) parent->SyncChain();
  Sync();
}

Vec2 RectTransform::screenPosition() {
  SyncChain();
  return transform().position().ToVec2();
}

void RectTransform::SetScreenPosition(Vec2 screen) {
  SyncChain();
  const Transform* parent = transform().parent();
  // Keeps the pivot's present depth, so only its place across the screen changes.
  const Vec3 point{screen.x, screen.y, transform().position().z};
  const Vec3 local = parent ? parent->InverseTransformPoint(point) : point;
  const Vec3 current = transform().localPosition();
  // At a canvas root the anchored position is in canvas units, scaled onto the screen.
  const float scale = parentRect() ? 1.0f : CanvasScale();
  SetAnchoredPosition(anchoredPosition + Vec2{local.x - current.x, local.y - current.y} / scale);
}

std::array<Vec2, 4> RectTransform::GetWorldCorners() {
  SyncChain();
  const Rect box = rect();
  const Vec2 local[] = {{box.xMin(), box.yMin()},
                        {box.xMax(), box.yMin()},
                        {box.xMax(), box.yMax()},
                        {box.xMin(), box.yMax()}};
  std::array<Vec2, 4> corners;
  for (size_t i = 0; i < 4; ++i) corners[i] = transform().TransformPoint(Vec3(local[i])).ToVec2();
  return corners;
}

Rect RectTransform::WorldRect() {
  const std::array<Vec2, 4> corners = GetWorldCorners();
  // Every corner is compared, because under rotation any of them can be the outermost.
  Vec2 low = corners[0], high = corners[0];
  for (Vec2 c : corners) {
    low = {std::min(low.x, c.x), std::min(low.y, c.y)};
    high = {std::max(high.x, c.x), std::max(high.y, c.y)};
  }
  return Rect::MinMaxRect(low.x, low.y, high.x, high.y);
}

bool RectTransform::ScreenPointToLocal(Vec2 screen, Vec2& local) {
  SyncChain();
  // The screen is the plane z = 0 seen straight on: intersect the view ray with the box's plane.
  const Vec3 origin = transform().TransformPoint({0, 0, 0});
  const Vec3 axisX = transform().TransformPoint({1, 0, 0}) - origin;
  const Vec3 axisY = transform().TransformPoint({0, 1, 0}) - origin;
  const float det = axisX.x * axisY.y - axisX.y * axisY.x;
  // The determinant is the screen area of one local unit square; near zero the division below
  // would blow up. `local` is left as it was.
  if (std::abs(det) < 1e-8f) return false;
  const Vec2 d = screen - origin.ToVec2();
  // Solves d = local.x * axisX + local.y * axisY. At a plain scale of 2, det is 4 and an offset of
  // (10, 6) gives (5, 3).
  local = {(d.x * axisY.y - d.y * axisY.x) / det, (axisX.x * d.y - axisX.y * d.x) / det};
  return true;
}

bool RectTransform::ContainsScreenPoint(Vec2 screen) {
  Vec2 local;
  if (!ScreenPointToLocal(screen, local)) return false;
  const Rect box = rect();
  return local.x >= box.xMin() && local.x <= box.xMax() && local.y >= box.yMin() &&
         local.y <= box.yMax();
}

}  // namespace engine
