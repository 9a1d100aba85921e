#pragma once

#include <cstdint>

#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"

namespace engine {

class Collider;

// Layer masks for queries: bit n stands for objects on layer n.
inline constexpr uint32_t kAllLayers = 0xFFFFFFFFu;
// Every layer but 2, the layer of things rays should pass through.
inline constexpr uint32_t kIgnoreRaycastLayer = 2;
inline constexpr uint32_t kDefaultRaycastLayers = ~(1u << kIgnoreRaycastLayer);
// Rays without a length limit reach this far.
inline constexpr float kUnlimitedRayDistance = 1e5f;

// Whether a query reports trigger colliders.
enum class TriggerHits { Collide, Ignore };

// What a ray met. `collider` is valid for the current frame only.
struct RaycastHit {
  Vec3 point;
  // Faces the ray's origin (mesh triangles are double-sided).
  Vec3 normal;
  float distance = 0;
  Collider* collider = nullptr;
  // On mesh colliders: the triangle (its indices start at 3 * triangleIndex), the weights of its
  // three corners at the hit, and the texture coordinate they give. Elsewhere -1 and zeros.
  int triangleIndex = -1;
  Vec3 barycentricCoordinate;
  Vec2 textureCoord;
};

}  // namespace engine
