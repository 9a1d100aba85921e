#pragma once

#include "engine/math/Vec2.h"

namespace engine {

class Collider2D;

struct RaycastHit2D {
  Collider2D* collider = nullptr;
  Vec2 point;
  // The surface normal at the hit, facing the ray's origin.
  Vec2 normal;
  float distance = 0;
  // Of the ray's length: 0 at the origin, 1 at the far end.
  float fraction = 0;
};

}  // namespace engine
