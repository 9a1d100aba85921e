#pragma once

#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>

#include "engine/physics3d/ClosedFormAlgorithm.h"
#include "engine/physics3d/MeshContactAlgorithm.h"
#include "engine/physics3d/SphereBoxAlgorithm.h"

namespace engine {

// Bullet's dispatcher with the engine's own contacts of boxes and spheres against triangle
// meshes and of spheres against boxes.
class CollisionDispatcher : public btCollisionDispatcher {
 public:
  explicit CollisionDispatcher(btCollisionConfiguration* configuration);

  // Bullet skips pairs whose two sides are both at rest. Triggers still need to know what rests
  // inside them, so pairs with a trigger are always checked.
  bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override;

 private:
  ClosedFormAlgorithm::CreateFunc<MeshContactAlgorithm> shapeThenMesh_{false};
  ClosedFormAlgorithm::CreateFunc<MeshContactAlgorithm> meshThenShape_{true};
  ClosedFormAlgorithm::CreateFunc<SphereBoxAlgorithm> sphereThenBox_{false};
  ClosedFormAlgorithm::CreateFunc<SphereBoxAlgorithm> boxThenSphere_{true};
};

}  // namespace engine
