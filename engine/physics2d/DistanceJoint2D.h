#pragma once

#include "engine/physics2d/Joint2D.h"

namespace engine {

// Keeps the anchors at a distance: exactly, or at most with `maxDistanceOnly`.
class DistanceJoint2D : public Joint2D {
 public:
  float distance() const { return distance_; }
  void SetDistance(float distance);
  // Takes the anchors' distance when the joint is made.
  bool autoConfigureDistance() const { return autoConfigureDistance_; }
  void SetAutoConfigureDistance(bool automatic);
  bool maxDistanceOnly() const { return maxDistanceOnly_; }
  void SetMaxDistanceOnly(bool maxOnly);

 protected:
  b2Joint* CreateJoint(b2World& world, const Frame& frame) override;

 private:
  friend void RegisterPhysics2DComponents();
  float distance_ = 1;
  bool autoConfigureDistance_ = true;
  bool maxDistanceOnly_ = false;
};

}  // namespace engine
