/*
 * Draws a two-colour quad across the view of the camera on the same object, using the vertex
 * colours alone for the gradient.
 */
#include "engine/render/SkyGradient.h"

#include <array>

#include "engine/render/Camera.h"
#include "engine/render/RenderQueue.h"

namespace engine {

void SkyGradient::Collect(RenderQueue& queue) {
  const Camera& camera = queue.camera();
  // Collect is called for other cameras too; they must not get this one's sky.
  if (&camera.object() != &object()) return;
  // Just inside the far plane, so it covers the view and everything else is in front.
  const float depth = camera.nearClipPlane + (camera.farClipPlane - camera.nearClipPlane) * 0.99f;
  const Color32 low = bottom.ToColor32(), high = top.ToColor32();
  // Viewport corners are turned into world points at that depth, so the quad fits the view however
  // the camera is placed. With near 1 and far 101 it lies at depth 100.
  auto corner = [&](float x, float y, Color32 color) {
    return Vertex{camera.ViewportToWorldPoint({x, y, depth}), {x, y}, color};
  };
  const std::array<Vertex, 4> vertices{corner(0, 0, low), corner(1, 0, low), corner(1, 1, high),
                                       corner(0, 1, high)};
  static constexpr std::array<uint32_t, 6> kQuad{0, 1, 2, 0, 2, 3};
  RenderSortKey key;
  key.queue = kBackgroundQueue;
  queue.Add(key, {nullptr, BlendMode::Opaque, false, false}, vertices, kQuad);
}

}  // namespace engine
