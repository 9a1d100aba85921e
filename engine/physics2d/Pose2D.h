#pragma once

#include "engine/math/Vec2.h"

namespace engine {

class Transform;

// Where an object sits in the 2D simulation plane: its x and y, and its turn about z in
// radians, counter-clockwise (the simulation's convention).
struct Pose2D {
  Vec2 position;
  float angle = 0;

  static Pose2D Of(const Transform& transform);
  // Writes this pose to a transform, keeping its z.
  void ApplyTo(Transform& transform) const;
  // A point given in this pose's frame, in the frame this pose is given in.
  Vec2 Apply(Vec2 local) const;
  // `world` seen from this pose.
  Pose2D Relative(const Pose2D& world) const;
};

}  // namespace engine
