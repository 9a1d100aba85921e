/*
 * Routes box and sphere pairs to the engine's contact routines and decides which pairs are checked
 * at all. Bullet looks a routine up by the ordered pair of shape types, so each kind of pair is
 * registered twice, with a swapped variant for the second order.
 */
#include "engine/physics3d/CollisionDispatcher.h"

#include <BulletCollision/BroadphaseCollision/btBroadphaseProxy.h>
#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

namespace engine {

CollisionDispatcher::CollisionDispatcher(btCollisionConfiguration* configuration)
    : btCollisionDispatcher(configuration) {
  for (const int shape : {BOX_SHAPE_PROXYTYPE, SPHERE_SHAPE_PROXYTYPE}) {
    registerCollisionCreateFunc(shape, TRIANGLE_MESH_SHAPE_PROXYTYPE, &shapeThenMesh_);
    registerCollisionCreateFunc(TRIANGLE_MESH_SHAPE_PROXYTYPE, shape, &meshThenShape_);
  }
  registerCollisionCreateFunc(SPHERE_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE, &sphereThenBox_);
  registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, SPHERE_SHAPE_PROXYTYPE, &boxThenSphere_);
}

bool CollisionDispatcher::needsCollision(const btCollisionObject* a, const btCollisionObject* b) {
  // Either side can refuse the pair, and this holds for triggers too, as it is tested before
  // activity.
  if (!a->checkCollideWith(b) || !b->checkCollideWith(a)) return false;
  if (a->isActive() || b->isActive()) return true;
  return !a->hasContactResponse() || !b->hasContactResponse();
}

}  // namespace engine
