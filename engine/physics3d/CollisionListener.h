#pragma once

#include "engine/physics3d/Collision.h"

namespace engine {

class Collider;

// Implemented by components that want contact callbacks. They go to listeners on both sides'
// objects (and on the object of each side's rigid body), after the physics step, and never to an
// object destroyed or deactivated earlier in that step. Exits are sent while the other collider
// still exists, even when it was disabled or deactivated; a destroyed one ends its pairs quietly.
class CollisionListener {
 public:
  virtual ~CollisionListener() = default;

  virtual void OnCollisionEnter(const Collision&) {}
  virtual void OnCollisionStay(const Collision&) {}
  virtual void OnCollisionExit(const Collision&) {}
  virtual void OnTriggerEnter(Collider&) {}
  virtual void OnTriggerStay(Collider&) {}
  virtual void OnTriggerExit(Collider&) {}
};

}  // namespace engine
