#pragma once

#include <vector>

#include "engine/math/Vec2.h"

namespace engine {

class Collider2D;
class Rigidbody2D;

struct ContactPoint2D {
  Vec2 point;
  // Unit vector from the other collider towards the one receiving the callback.
  Vec2 normal;
  // Negative while the shapes overlap.
  float separation = 0;
};

// What a collision callback is told. Pointers are valid for the callback only.
struct Collision2D {
  // The other side.
  Collider2D* collider = nullptr;
  Rigidbody2D* rigidbody = nullptr;
  // The receiving object's own collider in this contact.
  Collider2D* ownCollider = nullptr;
  // Empty for an exit.
  std::vector<ContactPoint2D> contacts;
  // The other body's velocity minus this one's: on an enter, as they met.
  Vec2 relativeVelocity;
};

}  // namespace engine
