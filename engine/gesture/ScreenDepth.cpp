/*
 * Intersects a camera ray with a plane of constant z.
 */
#include "engine/gesture/ScreenDepth.h"

#include <cmath>

#include "engine/render/Camera.h"

namespace engine {

Vec3 ScreenDepth::ToWorld(const Camera& camera, Vec2 screen) const {
  const Ray ray = camera.ScreenPointToRay(screen);
  if (std::abs(ray.direction.z) < 1e-6f) return camera.ScreenToWorldPoint(screen, planeZ);
  // From z -10 with direction z 0.5, plane 0 is 20 along; a negative result lies behind the ray's
  // origin.
  const float along = (planeZ - ray.origin.z) / ray.direction.z;
  return ray.origin + ray.direction * along;
}

}  // namespace engine
