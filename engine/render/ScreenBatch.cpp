/*
 * Collects the 2D draws of a frame as triangles in one draw list, which keeps them until Flush or
 * Clear. Plain rectangles and quads go through the filled-quad path, where the fill supplies
 * points in a unit square that are mapped to both positions and texture coordinates. Text adds one
 * quad per glyph.
 */
#include "engine/render/ScreenBatch.h"

#include <vector>

#include "engine/render/GlyphAtlasTextures.h"

namespace engine {
namespace {

// A point of the quad's unit square spread over its corners.
Vec2 Spread(const ScreenQuad& corners, Vec2 at) {
  // Bilinear: along the bottom and top edges by x, then between them by y. With corners (0, 0),
  // (10, 0), (10, 20), (0, 20), the point (0.5, 0.25) gives (5, 0) and (5, 20), then (5, 5).
  const Vec2 bottom = Vec2::LerpUnclamped(corners[0], corners[1], at.x);
  const Vec2 top = Vec2::LerpUnclamped(corners[3], corners[2], at.x);
  return Vec2::LerpUnclamped(bottom, top, at.y);
}

}  // namespace

void ScreenBatch::DrawQuad(const ScreenQuad& corners, const std::shared_ptr<Texture>& texture,
                           const Rect& uv, const Color& color) {
  DrawFilledQuad(corners, texture, uv, color, FillSpec{});
}

void ScreenBatch::DrawRect(const Rect& rect, const Color& color) {
  DrawQuad({Vec2{rect.xMin(), rect.yMin()}, Vec2{rect.xMax(), rect.yMin()},
            Vec2{rect.xMax(), rect.yMax()}, Vec2{rect.xMin(), rect.yMax()}},
           nullptr, {0, 0, 1, 1}, color);
}

void ScreenBatch::DrawFilledQuad(const ScreenQuad& corners, const std::shared_ptr<Texture>& texture,
                                 const Rect& uv, const Color& color, const FillSpec& fill) {
  if (color.a <= 0.0f) return;
  ImageFill::Build(fill, fill_);
  vertices_.clear();
  const Color32 bytes = color.ToColor32();
  for (Vec2 at : fill_.points) {
    // The same point picks position and texture coordinate, so a partial fill cuts the picture
    // instead of squeezing it.
    vertices_.push_back(
        {Vec3(Spread(corners, at)), {uv.x + at.x * uv.width, uv.y + at.y * uv.height}, bytes});
  }
  list_.Add({texture}, vertices_, fill_.indices);
}

void ScreenBatch::DrawTriangles(const DrawState& state, std::span<const Vertex> vertices,
                                std::span<const uint32_t> indices) {
  list_.Add(state, vertices, indices);
}

void ScreenBatch::DrawText(const TextLayout& layout, GlyphAtlasTextures& glyphs, Vec2 topLeft,
                           const Color& tint) {
  glyphs.Sync();
  static constexpr uint32_t kQuad[] = {0, 1, 2, 0, 2, 3};
  for (const GlyphQuad& quad : layout.quads) {
    // Alpha is multiplied too: a glyph at 0.5 under a tint of 0.5 is drawn at 0.25.
    const Color color = Color{quad.color.r, quad.color.g, quad.color.b, quad.color.a} * tint;
    std::shared_ptr<Texture> page = glyphs.Page(quad.page);
    // A page the atlas does not have: the layout came from another text engine.
    if (color.a <= 0.0f || !page) continue;
    const float left = topLeft.x + quad.destination.x;
    const float right = left + quad.destination.width;
    // Layout y grows downwards from the box's top, screen y upwards. With topLeft.y 100,
    // destination y 10 and height 20, the glyph spans 90 down to 70.
    const float top = topLeft.y - quad.destination.y;
    const float bottom = top - quad.destination.height;
    // The atlas counts rows from the top, its textures from the bottom.
    const float vTop = 1.0f - quad.v0, vBottom = 1.0f - quad.v1;
    const Color32 bytes = color.ToColor32();
    const Vertex vertices[] = {{Vec3{left, bottom, 0}, {quad.u0, vBottom}, bytes},
                               {Vec3{right, bottom, 0}, {quad.u1, vBottom}, bytes},
                               {Vec3{right, top, 0}, {quad.u1, vTop}, bytes},
                               {Vec3{left, top, 0}, {quad.u0, vTop}, bytes}};
    list_.Add({std::move(page)}, vertices, kQuad);
  }
}

}  // namespace engine
