/*
 * Drives a transform from one number, the travelled distance. OnUpdate advances and wraps it, then
 * Place turns it into a pose; OnStart places once without advancing, so the authored distance is
 * the first pose.
 */
#include "engine/path/PathFollower.h"

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/path/Path.h"

namespace engine {

void PathFollower::OnStart() {
  Place();
}

void PathFollower::OnUpdate() {
  if (!path) return;
  // Kept wrapped so a long run never loses float precision.
  distance = path->WrapDistance(distance + speed * static_cast<float>(world().clock().deltaTime()));
  Place();
}

void PathFollower::Place() {
  if (!path) return;
  const PathSpline& spline = path->spline();
  // The sum may run past the end, since the spline wraps it again: at length 10, 8 + 3 becomes 1
  // on a closed path and 10 on an open one.
  const float at = distance + offset;
  Vec3 position = spline.PointAt(at);
  if (lateralOffset != 0) position += spline.NormalAt(at) * lateralOffset;
  if (rotateToPath) {
    transform().SetPositionAndRotation(position, spline.RotationAt(at));
  } else {
    transform().SetPosition(position);
  }
}

}  // namespace engine
