#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vec3.h"
#include "engine/physics2d/ContactListener2D.h"

// A fish swimming to and fro along its own up direction, turning at the ends of the pond or at
// a trigger tagged "obstacle".
class RandomMovement : public engine::Component, public engine::ContactListener2D {
 public:
  // World units per second.
  float moveSpeed = 0;
  // The current velocity.
  engine::Vec3 target;
  // Authored to match the fish's starting direction.
  bool IsFish_looking_right = false;

  void OnStart() override;
  void OnUpdate() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;

  // Swims back the other way: mirrored along its length, its first child mirrored back.
  void flipFish();
};
