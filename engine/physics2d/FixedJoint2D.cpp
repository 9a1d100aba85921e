/*
 * Welds the two bodies by storing their present angle difference as the reference the joint then
 * holds.
 */
#include "engine/physics2d/FixedJoint2D.h"

#include <box2d/box2d.h>

namespace engine {

b2Joint* FixedJoint2D::CreateJoint(b2World& world, const Frame& frame) {
  b2WeldJointDef definition;
  Connect(definition, frame);
  definition.referenceAngle = frame.own->GetAngle() - frame.connected->GetAngle();
  return world.CreateJoint(&definition);
}

}  // namespace engine
