#pragma once

#include "engine/physics2d/Joint2D.h"

namespace engine {

// Holds the bodies in the pose they had when the joint was made.
class FixedJoint2D : public Joint2D {
 protected:
  b2Joint* CreateJoint(b2World& world, const Frame& frame) override;
};

}  // namespace engine
