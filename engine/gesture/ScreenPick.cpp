/*
 * Looks up the physics service on every call and hands it the camera's ray with this pick's
 * distance and layers, so no pointer is kept.
 */
#include "engine/gesture/ScreenPick.h"

#include "engine/core/World.h"
#include "engine/physics3d/PhysicsWorld.h"
#include "engine/render/Camera.h"

namespace engine {

std::optional<RaycastHit> ScreenPick::At(World& world, const Camera& camera, Vec2 screen) const {
  PhysicsWorld* physics = world.FindService<PhysicsWorld>();
  if (!physics) return std::nullopt;
  const Ray ray = camera.ScreenPointToRay(screen);
  return physics->Raycast(ray.origin, ray.direction, maxDistance, layerMask);
}

}  // namespace engine
