#include "engine/physics2d/FixedJoint2D.h"

#include <box2d/box2d.h>

namespace engine {

b2Joint* FixedJoint2D::CreateJoint(b2World& world, const Frame& frame) {
  b2WeldJointDef definition;
  definition.bodyA = frame.connected;
  definition.bodyB = frame.own;
  definition.localAnchorA.Set(frame.connectedAnchor.x, frame.connectedAnchor.y);
  definition.localAnchorB.Set(frame.ownAnchor.x, frame.ownAnchor.y);
  definition.referenceAngle = frame.own->GetAngle() - frame.connected->GetAngle();
  definition.collideConnected = enableCollision();
  return world.CreateJoint(&definition);
}

}  // namespace engine
