#pragma once

#include "engine/physics2d/Collision2D.h"

namespace engine {

class Collider2D;

// Implemented by components that want to hear about the contacts of their object's 2D
// colliders. Calls come after each physics step, to both objects of a pair.
class ContactListener2D {
 public:
  virtual ~ContactListener2D() = default;

  virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
  virtual void OnTriggerStay2D(Collider2D& /*other*/) {}
  virtual void OnTriggerExit2D(Collider2D& /*other*/) {}
  virtual void OnCollisionEnter2D(const Collision2D& /*collision*/) {}
  virtual void OnCollisionStay2D(const Collision2D& /*collision*/) {}
  virtual void OnCollisionExit2D(const Collision2D& /*collision*/) {}
};

}  // namespace engine
