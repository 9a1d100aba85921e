/*
 * Turns a list of points into a camera-facing ribbon and queues it as a single alpha-blended draw,
 * rebuilt from the current points on every Collect.
 */
#include "engine/render/LineRenderer.h"

#include "engine/core/Transform.h"
#include "engine/math/MathUtil.h"
#include "engine/render/Camera.h"
#include "engine/render/LineStrip.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/SortingLayers.h"

namespace engine {

void LineRenderer::SetPosition(int index, const Vec3& position) {
  if (index >= 0 && index < positionCount()) positions[index] = position;
}

Vec3 LineRenderer::GetPosition(int index) const {
  return index >= 0 && index < positionCount() ? positions[index] : Vec3{};
}

void LineRenderer::Collect(RenderQueue& queue) {
  if (positions.size() < 2) return;
  // Work on a copy, so points authored in object space are not overwritten and transformed again
  // on the next frame.
  world_ = positions;
  if (!useWorldSpace) {
    for (Vec3& point : world_) point = transform().TransformPoint(point);
  }
  LineStrip::Build(
      world_, queue.camera().transform().forward(),
      [this](float t) { return math::Lerp(startWidth, endWidth, t); },
      [this](float t) { return Color::Lerp(startColor, endColor, t); }, vertices_, indices_);
  RenderSortKey key;
  key.layer = queue.sortingLayers().IndexOf(sortingLayer);
  key.order = orderInLayer;
  // The whole ribbon sorts by its first point, however far the others lie from the camera.
  key.distance = queue.DistanceTo(world_.front());
  queue.Add(key, {nullptr, BlendMode::Alpha, true, false}, vertices_, indices_);
}

}  // namespace engine
