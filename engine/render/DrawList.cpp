/*
 * Gathers geometry from many Add calls into shared arrays and hands it to the renderer as few
 * draws. A batch is a pair of ranges in those arrays, and just the last batch can grow, which
 * keeps the drawing order.
 */
#include "engine/render/DrawList.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"

namespace engine {

void DrawList::Add(const DrawState& state, std::span<const Vertex> vertices,
                   std::span<const uint32_t> indices) {
  if (vertices.empty() || indices.empty()) return;
  // Plain pointer loops: this runs for every draw of every frame, in debug builds too.
  const uint32_t* source = indices.data();
  const size_t count = indices.size();
  uint32_t highest = 0;
  for (size_t i = 0; i < count; ++i) highest = std::max(highest, source[i]);
  // The GPU would read past the vertices: a fault in the caller, never drawn.
  if (highest >= vertices.size()) {
    Log::Error("Draw skipped: vertex index " + std::to_string(highest) + " of " +
               std::to_string(vertices.size()) + " vertices");
    return;
  }
  if (batches_.empty() || !(batches_.back().state == state)) {
    batches_.push_back({state, vertices_.size(), 0, indices_.size(), 0});
  }
  Batch& batch = batches_.back();
  // Flush passes each draw its own batch's vertices, so indices count from the batch's start and
  // not the whole array's. If the batch holds 4 vertices, an incoming index 2 becomes 6.
  const auto base = static_cast<uint32_t>(batch.vertexCount);
  vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
  const size_t start = indices_.size();
  indices_.resize(start + count);
  uint32_t* target = indices_.data() + start;
  for (size_t i = 0; i < count; ++i) target[i] = base + source[i];
  batch.vertexCount += vertices.size();
  batch.indexCount += count;
}

void DrawList::Flush(Renderer& renderer, const Mat4& transform) {
  for (const Batch& batch : batches_) {
    renderer.Draw({std::span(vertices_).subspan(batch.firstVertex, batch.vertexCount),
                   std::span(indices_).subspan(batch.firstIndex, batch.indexCount), batch.state,
                   transform});
  }
  // Clearing vectors keeps their capacity, so later frames can refill them without allocating.
  Clear();
}

void DrawList::Clear() {
  vertices_.clear();
  indices_.clear();
  batches_.clear();
}

}  // namespace engine
