#pragma once

#include <vector>

#include "engine/math/Vec3.h"

namespace engine {

class Collider;
class Rigidbody;

struct ContactPoint {
  Vec3 point;
  // Points from the other collider towards this one: the way this side is pushed.
  Vec3 normal;
  // Negative while the two overlap.
  float separation = 0;
  Collider* thisCollider = nullptr;
  Collider* otherCollider = nullptr;
};

// A solid contact as one side sees it. Pointers are valid during the callback only.
struct Collision {
  Collider* collider = nullptr;    // the other side, never null
  Rigidbody* rigidbody = nullptr;  // the other side's body, or null when it is static
  Collider* thisCollider = nullptr;
  std::vector<ContactPoint> contacts;
  // The other side's velocity minus this side's, as they were before the step.
  Vec3 relativeVelocity;
  // The total impulse the step applied to this side to resolve the contact.
  Vec3 impulse;
};

}  // namespace engine
