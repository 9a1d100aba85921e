/*
 * Records the clears and draws of the current frame, each with the viewport in force at that
 * moment.
 */
#include "engine/render/NullRenderer.h"

namespace engine {

void NullRenderer::BeginFrame(int drawableWidth, int drawableHeight, const Color& background) {
  ++frames_;
  draws_.clear();
  clears_.clear();
  viewport_ = {0, 0, drawableWidth, drawableHeight};
  // Starting a frame counts as a clear, so the first entry always covers the whole drawable.
  clears_.push_back({viewport_, true, background, true});
}

void NullRenderer::Clear(const Color* color, bool depth) {
  clears_.push_back({viewport_, color != nullptr, color ? *color : Color{}, depth});
}

void NullRenderer::Draw(const DrawCall& call) {
  // Vertices and indices are copied, so the record outlives the caller's buffers.
  draws_.push_back({{call.vertices.begin(), call.vertices.end()},
                    {call.indices.begin(), call.indices.end()},
                    call.state,
                    call.transform,
                    viewport_});
}

}  // namespace engine
