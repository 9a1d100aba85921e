/*
 * Splits the movement still owed into a part applied now and a rest carried to the next call.
 */
#include "engine/gesture/GestureDamper.h"

#include <cmath>

namespace engine {

float GestureDamper::Factor(float dampening, float deltaTime) {
  return dampening < 0 ? 1.0f : 1.0f - std::exp(-dampening * deltaTime);
}

Vec3 GestureDamper::Step(const Vec3& requested, float deltaTime, bool fingerDown, float dampening,
                         float inertia) {
  remaining_ += requested;
  Vec3 rest = Vec3::Lerp(remaining_, Vec3{}, Factor(dampening, deltaTime));
  const Vec3 applied = remaining_ - rest;
  // Moves the rest back toward the full amount: with 10 owed, a rest of 6 and inertia 0.5, 4 is
  // applied but 8 stays owed.
  if (!fingerDown && inertia > 0 && dampening > 0) rest = Vec3::Lerp(rest, remaining_, inertia);
  remaining_ = rest;
  return applied;
}

}  // namespace engine
