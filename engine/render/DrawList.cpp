#include "engine/render/DrawList.h"

#include <string>

#include "engine/core/Log.h"

namespace engine {

void DrawList::Add(const DrawState& state, std::span<const Vertex> vertices,
                   std::span<const uint32_t> indices) {
  if (vertices.empty() || indices.empty()) return;
  for (uint32_t index : indices) {
    // The GPU would read past the vertices: a fault in the caller, never drawn.
    if (index >= vertices.size()) {
      Log::Error("Draw skipped: vertex index " + std::to_string(index) + " of " +
                 std::to_string(vertices.size()) + " vertices");
      return;
    }
  }
  if (batches_.empty() || !(batches_.back().state == state)) {
    batches_.push_back({state, vertices_.size(), 0, indices_.size(), 0});
  }
  Batch& batch = batches_.back();
  const auto base = static_cast<uint32_t>(batch.vertexCount);
  vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
  for (uint32_t index : indices) indices_.push_back(base + index);
  batch.vertexCount += vertices.size();
  batch.indexCount += indices.size();
}

void DrawList::Flush(Renderer& renderer, const Mat4& transform) {
  for (const Batch& batch : batches_) {
    renderer.Draw({std::span(vertices_).subspan(batch.firstVertex, batch.vertexCount),
                   std::span(indices_).subspan(batch.firstIndex, batch.indexCount), batch.state,
                   transform});
  }
  Clear();
}

void DrawList::Clear() {
  vertices_.clear();
  indices_.clear();
  batches_.clear();
}

}  // namespace engine
