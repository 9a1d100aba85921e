/*
 * Records where an object has been and draws those points as a ribbon. OnLateUpdate drops expired
 * points from the front and adds new ones at the back, which keeps the deque sorted by age.
 * Collect rebuilds the strip from the object back to the oldest point and queues its mesh.
 */
#include "engine/render/TrailRenderer.h"

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/MathUtil.h"
#include "engine/render/Camera.h"
#include "engine/render/LineStrip.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/SortingLayers.h"

namespace engine {

Vec3 TrailRenderer::GetPosition(int index) const {
  return index >= 0 && index < positionCount() ? points_[index].position : Vec3{};
}

void TrailRenderer::OnLateUpdate() {
  const double now = world().clock().time();
  while (!points_.empty() && now - points_.front().born >= time) points_.pop_front();
  // Expiry has already run above, so a trail that stops emitting still shrinks away.
  if (!emitting) return;
  const Vec3 here = transform().position();
  if (points_.empty() || Vec3::Distance(points_.back().position, here) >= minVertexDistance)
    points_.push_back({here, now});
}

void TrailRenderer::Collect(RenderQueue& queue) {
  // Newest first, from the object itself, so the start values sit at the head.
  strip_.clear();
  // The live position keeps the ribbon attached while the object has moved less than
  // minVertexDistance since its last point.
  strip_.push_back(transform().position());
  for (auto point = points_.rbegin(); point != points_.rend(); ++point)
    strip_.push_back(point->position);
  if (strip_.size() < 2) return;
  LineStrip::Build(
      strip_, queue.camera().transform().forward(),
      [this](float t) { return math::Lerp(startWidth, endWidth, t); },
      [this](float t) { return Color::Lerp(startColor, endColor, t); }, vertices_, indices_);
  RenderSortKey key;
  key.layer = queue.sortingLayers().IndexOf(sortingLayer);
  key.order = orderInLayer;
  key.distance = queue.DistanceTo(strip_.front());
  queue.Add(key, {nullptr, BlendMode::Alpha, true, false}, vertices_, indices_);
}

}  // namespace engine
