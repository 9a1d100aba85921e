#include "engine/physics3d/CollisionDispatcher.h"

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

namespace engine {

bool CollisionDispatcher::needsCollision(const btCollisionObject* a, const btCollisionObject* b) {
  if (!a->checkCollideWith(b) || !b->checkCollideWith(a)) return false;
  if (a->isActive() || b->isActive()) return true;
  return !a->hasContactResponse() || !b->hasContactResponse();
}

}  // namespace engine
