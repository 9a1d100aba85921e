#pragma once

#include <cstdint>
#include <optional>

#include "engine/math/Vec2.h"
#include "engine/physics3d/PhysicsQuery.h"

namespace engine {

class Camera;
class World;

// What a finger points at in the 3D world: the nearest collider on the camera's ray through a
// screen point, within `maxDistance` and on the layers in `layerMask` (triggers count).
struct ScreenPick {
  float maxDistance = kUnlimitedRayDistance;
  uint32_t layerMask = kDefaultRaycastLayers;

  // Nothing when the world has no 3D physics.
  std::optional<RaycastHit> At(World& world, const Camera& camera, Vec2 screen) const;
};

}  // namespace engine
