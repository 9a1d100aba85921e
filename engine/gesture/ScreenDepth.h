#pragma once

#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"

namespace engine {

class Camera;

// Turns screen points into world points where the camera's ray through them meets the plane
// z = `planeZ`; a ray along the plane gives the point `planeZ` in front of the camera instead.
struct ScreenDepth {
  float planeZ = 0;

  Vec3 ToWorld(const Camera& camera, Vec2 screen) const;
  // The world movement that a screen movement from `from` to `to` makes on the plane.
  Vec3 WorldDelta(const Camera& camera, Vec2 from, Vec2 to) const {
    return ToWorld(camera, to) - ToWorld(camera, from);
  }
};

}  // namespace engine
