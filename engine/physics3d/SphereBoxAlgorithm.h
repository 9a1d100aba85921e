#pragma once

#include "engine/physics3d/ClosedFormAlgorithm.h"

namespace engine {

// A sphere against a box: the box's point nearest the centre. Bullet sends this pair through
// GJK.
class SphereBoxAlgorithm : public ClosedFormAlgorithm {
 public:
  using ClosedFormAlgorithm::ClosedFormAlgorithm;

  void processCollision(const btCollisionObjectWrapper* body0,
                        const btCollisionObjectWrapper* body1, const btDispatcherInfo& info,
                        btManifoldResult* result) override;
};

}  // namespace engine
