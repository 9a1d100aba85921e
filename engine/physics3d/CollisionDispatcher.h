#pragma once

#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>

namespace engine {

// Bullet skips pairs whose two sides are both at rest. Triggers still need to know what rests
// inside them, so pairs with a trigger are always checked.
class CollisionDispatcher : public btCollisionDispatcher {
 public:
  using btCollisionDispatcher::btCollisionDispatcher;

  bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override;
};

}  // namespace engine
