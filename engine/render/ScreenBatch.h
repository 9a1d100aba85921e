#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vec2.h"
#include "engine/render/DrawList.h"
#include "engine/render/ImageFill.h"
#include "engine/render/Renderer.h"
#include "engine/text/TextLayout.h"

namespace engine {

class GlyphAtlasTextures;

// Four corners in reference pixels (from the bottom left, y up): bottom-left, bottom-right,
// top-right, top-left. Any convex quad works (rotated and scaled UI).
using ScreenQuad = std::array<Vec2, 4>;

// 2D drawing on the reference screen for the UI, over everything the cameras drew. Draws land
// in the order they were made; the render system draws them after the world, then empties the
// batch. Neighbouring draws with the same texture go to the GPU together.
class ScreenBatch {
 public:
  // `uv` is the part of the texture spread over the quad (0..1, v up); no texture draws the
  // colour alone.
  void DrawQuad(const ScreenQuad& corners, const std::shared_ptr<Texture>& texture, const Rect& uv,
                const Color& color);
  void DrawRect(const Rect& rect, const Color& color);
  // Only the part the fill leaves visible.
  void DrawFilledQuad(const ScreenQuad& corners, const std::shared_ptr<Texture>& texture,
                      const Rect& uv, const Color& color, const FillSpec& fill);
  // Free geometry, positions in reference pixels; `indices` count from the first vertex.
  void DrawTriangles(const DrawState& state, std::span<const Vertex> vertices,
                     std::span<const uint32_t> indices);
  // A laid-out text with its box's top-left corner at `topLeft`; each glyph's colour is
  // multiplied by `tint`. Outlines come first in the layout, so fills cover them.
  void DrawText(const TextLayout& layout, GlyphAtlasTextures& glyphs, Vec2 topLeft,
                const Color& tint = Color::White());

  // Draws everything through `projection` (reference pixels to clip space) and empties the
  // batch.
  void Flush(Renderer& renderer, const Mat4& projection) { list_.Flush(renderer, projection); }
  void Clear() { list_.Clear(); }
  bool empty() const { return list_.empty(); }
  size_t batchCount() const { return list_.batchCount(); }

 private:
  DrawList list_;
  // Buffers of one quad, reused from draw to draw.
  FillShape fill_;
  std::vector<Vertex> vertices_;
};

}  // namespace engine
