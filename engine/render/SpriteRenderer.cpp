/*
 * Turns a sprite into one textured quad in world space and adds it to the camera's queue with the
 * key that sorts it.
 */
#include "engine/render/SpriteRenderer.h"

#include <array>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/SortingLayers.h"

namespace engine {

const std::shared_ptr<Sprite>& SpriteRenderer::GetSprite() {
  return sprite.Resolve(*this);
}

void SpriteRenderer::Collect(RenderQueue& queue) {
  const std::shared_ptr<Sprite>& picture = GetSprite();
  if (!picture || color.a <= 0.0f) return;
  const Vec2 size = picture->worldSize();
  // Places the pivot at the local origin: a sprite of size (2, 1) with pivot (0.5, 0) runs from
  // (-1, 0) to (1, 1).
  const Vec2 low = -(picture->pivot() * size);
  const Vec2 high = low + size;
  const float flipXSign = flipX ? -1.0f : 1.0f, flipYSign = flipY ? -1.0f : 1.0f;
  const Rect uv = picture->uvRect();
  const Mat4& toWorld = transform().localToWorldMatrix();
  const Color32 tint = color.ToColor32();
  auto corner = [&](float x, float y, float u, float v) {
    // Only positions are mirrored, not texture coordinates, and before the transform, so a flip
    // follows the object's rotation.
    return Vertex{toWorld.MultiplyPoint3x4(Vec3{x * flipXSign, y * flipYSign, 0}), {u, v}, tint};
  };
  const std::array<Vertex, 4> vertices{
      corner(low.x, low.y, uv.xMin(), uv.yMin()), corner(high.x, low.y, uv.xMax(), uv.yMin()),
      corner(high.x, high.y, uv.xMax(), uv.yMax()), corner(low.x, high.y, uv.xMin(), uv.yMax())};
  static constexpr std::array<uint32_t, 6> kQuad{0, 1, 2, 0, 2, 3};
  RenderSortKey key;
  key.layer = queue.sortingLayers().IndexOf(sortingLayer);
  key.order = orderInLayer;
  // Measured at the pivot, so the whole sprite sorts as one point.
  key.distance = queue.DistanceTo(transform().position());
  queue.Add(key, {picture->texture()}, vertices, kQuad);
}

}  // namespace engine
