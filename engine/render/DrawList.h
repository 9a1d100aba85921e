#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/DrawCall.h"
#include "engine/render/Renderer.h"

namespace engine {

// Geometry kept in the order it was added; neighbours with the same state go to the GPU as one
// draw.
class DrawList {
 public:
  // `indices` count from the first of `vertices`.
  void Add(const DrawState& state, std::span<const Vertex> vertices,
           std::span<const uint32_t> indices);
  // Draws everything with `transform`, then empties the list.
  void Flush(Renderer& renderer, const Mat4& transform);
  void Clear();

  bool empty() const { return batches_.empty(); }
  size_t batchCount() const { return batches_.size(); }
  size_t vertexCount() const { return vertices_.size(); }

 private:
  struct Batch {
    DrawState state;
    size_t firstVertex = 0;
    size_t vertexCount = 0;
    size_t firstIndex = 0;
    size_t indexCount = 0;
  };

  std::vector<Vertex> vertices_;
  std::vector<uint32_t> indices_;
  std::vector<Batch> batches_;
};

}  // namespace engine
