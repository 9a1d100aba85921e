#pragma once

#include <LinearMath/btTransform.h>

#include <vector>

#include "engine/physics3d/ClosedFormAlgorithm.h"
#include "engine/physics3d/ShapeContacts.h"

class btCollisionShape;

namespace engine {

// Boxes and spheres against triangle meshes. Bullet runs GJK on every triangle under the
// shape, through one allocated algorithm each; this tests each triangle in closed form and
// hands the manifold the four contacts that span the patch.
class MeshContactAlgorithm : public ClosedFormAlgorithm {
 public:
  MeshContactAlgorithm(const btCollisionAlgorithmConstructionInfo& info,
                       const btCollisionObjectWrapper* body0, const btCollisionObjectWrapper* body1,
                       bool swapped)
      : ClosedFormAlgorithm(info, body0, body1, swapped) {}

  void processCollision(const btCollisionObjectWrapper* body0,
                        const btCollisionObjectWrapper* body1, const btDispatcherInfo& info,
                        btManifoldResult* result) override;

 private:
  bool StillAt(const btTransform& shapeInMesh, const btCollisionShape& shape) const;

  // Where the shape stood against the mesh when its contacts were last found.
  btTransform generatedAt_;
  bool generated_ = false;
  // Kept between steps so the pair's contacts do not allocate once warmed up.
  std::vector<ShapeContact> contacts_;
};

}  // namespace engine
