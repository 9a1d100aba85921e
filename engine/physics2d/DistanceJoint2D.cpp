/*
 * Builds a Box2D distance joint from the stored settings. The setters just store a value and mark
 * the joint for remaking, so changes take effect when CreateJoint next runs.
 */
#include "engine/physics2d/DistanceJoint2D.h"

#include <box2d/box2d.h>

#include <algorithm>

namespace engine {

void DistanceJoint2D::SetDistance(float distance) {
  // With automatic configuration on, CreateJoint overwrites this value with the measured one.
  distance_ = distance;
  Refresh();
}

void DistanceJoint2D::SetAutoConfigureDistance(bool automatic) {
  autoConfigureDistance_ = automatic;
  Refresh();
}

void DistanceJoint2D::SetMaxDistanceOnly(bool maxOnly) {
  maxDistanceOnly_ = maxOnly;
  Refresh();
}

b2Joint* DistanceJoint2D::CreateJoint(b2World& world, const Frame& frame) {
  b2DistanceJointDef definition;
  Connect(definition, frame);
  if (autoConfigureDistance_) {
    distance_ = b2Distance(frame.connected->GetWorldPoint(definition.localAnchorA),
                           frame.own->GetWorldPoint(definition.localAnchorB));
  }
  // Without stiffness the simulation holds the length rigidly between the two bounds.
  definition.length = std::max(distance_, b2_linearSlop);
  // A distance of 3 gives bounds 3 to 3, or 0 to 3 with maxDistanceOnly_.
  definition.maxLength = definition.length;
  definition.minLength = maxDistanceOnly_ ? 0 : definition.length;
  return world.CreateJoint(&definition);
}

}  // namespace engine
