/*
 * Collects one camera's draws, sorts them and passes them on through a DrawList. Add copies the
 * geometry into shared buffers and records offsets, which stay valid when those buffers grow.
 * Flush hands the sorted pieces to the list, draws with the camera's matrix and empties the
 * buffers for the next camera.
 */
#include "engine/render/RenderQueue.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace engine {

// Signed: a point behind the camera gives a negative distance.
float RenderQueue::DistanceTo(const Vec3& world) const {
  const Transform& eye = camera_->transform();
  return Vec3::Dot(world - eye.position(), eye.forward());
}

void RenderQueue::Add(const RenderSortKey& key, const DrawState& state,
                      std::span<const Vertex> vertices, std::span<const uint32_t> indices) {
  items_.push_back(
      {key, state, vertices_.size(), vertices.size(), indices_.size(), indices.size()});
  vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
  indices_.insert(indices_.end(), indices.begin(), indices.end());
}

// Queue 2000 draws before 3000 whatever the layers. At equal layer and order in queue 3000,
// distance 9 draws before distance 4, so nearer surfaces blend over farther ones.
bool RenderQueue::DrawsBefore(const Item& a, const Item& b) {
  if (a.key.queue != b.key.queue) return a.key.queue < b.key.queue;
  if (a.key.queue < RenderSortKey::kFirstSortedQueue) return a.key.distance < b.key.distance;
  if (a.key.layer != b.key.layer) return a.key.layer < b.key.layer;
  if (a.key.order != b.key.order) return a.key.order < b.key.order;
  return a.key.distance > b.key.distance;
}

void RenderQueue::Flush(Renderer& renderer) {
  // A stable sort is what keeps equal keys in the order they were added.
  std::stable_sort(items_.begin(), items_.end(), DrawsBefore);
  for (const Item& item : items_) {
    list_.Add(item.state, std::span(vertices_).subspan(item.firstVertex, item.vertexCount),
              std::span(indices_).subspan(item.firstIndex, item.indexCount));
  }
  list_.Flush(renderer, camera_->viewProjectionMatrix());
  items_.clear();
  vertices_.clear();
  indices_.clear();
}

}  // namespace engine
