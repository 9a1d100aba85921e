#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/DrawCall.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"

namespace engine {

class Camera;
class SortingLayers;

// Where a draw goes in a camera's pass. Queues below kFirstSortedQueue are opaque and drawn
// near to far; the rest are drawn by sorting layer, then order in layer, then far to near,
// and in the order they were added when all of those are equal.
struct RenderSortKey {
  static constexpr int kOpaqueQueue = 2000;
  static constexpr int kFirstSortedQueue = 2500;
  static constexpr int kTransparentQueue = 3000;

  int queue = kTransparentQueue;
  int layer = 0;          // sorting layer index
  int order = 0;          // order in layer
  float distance = 0.0f;  // from the camera along its forward axis
};

// One camera's draws for a frame, in world space. The render system keeps one queue and reuses
// it camera after camera, so its buffers are not grown afresh every frame.
class RenderQueue {
 public:
  RenderQueue(const Camera& camera, const SortingLayers& layers)
      : camera_(&camera), layers_(layers) {}

  // Starts the draws of another camera (the queue is empty after each Flush).
  void Begin(const Camera& camera) { camera_ = &camera; }
  const Camera& camera() const { return *camera_; }
  const SortingLayers& sortingLayers() const { return layers_; }
  // The distance of a world point along the camera's forward axis.
  float DistanceTo(const Vec3& world) const;

  // `indices` count from the first of `vertices`, which are world positions.
  void Add(const RenderSortKey& key, const DrawState& state, std::span<const Vertex> vertices,
           std::span<const uint32_t> indices);
  // Sorts, draws through the camera and empties the queue.
  void Flush(Renderer& renderer);
  size_t size() const { return items_.size(); }

 private:
  struct Item {
    RenderSortKey key;
    DrawState state;
    size_t firstVertex, vertexCount, firstIndex, indexCount;
  };
  static bool DrawsBefore(const Item& a, const Item& b);

  const Camera* camera_;
  const SortingLayers& layers_;
  std::vector<Item> items_;
  std::vector<Vertex> vertices_;
  std::vector<uint32_t> indices_;
  DrawList list_;
};

}  // namespace engine
