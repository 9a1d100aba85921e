#pragma once

#include "engine/physics2d/Joint2D.h"

class b2RevoluteJoint;

namespace engine {

// Lets the bodies turn about the anchor, optionally within limits and driven by a motor.
// Angles are degrees, counter-clockwise, measured from the pose when the joint was made.
class HingeJoint2D : public Joint2D {
 public:
  bool useLimits() const { return useLimits_; }
  float lowerAngle() const { return lowerAngle_; }
  float upperAngle() const { return upperAngle_; }
  void SetLimits(bool use, float lowerDegrees, float upperDegrees);
  bool useMotor() const { return useMotor_; }
  float motorSpeed() const { return motorSpeed_; }
  float maxMotorTorque() const { return maxMotorTorque_; }
  // Speed in degrees per second.
  void SetMotor(bool use, float speed, float maxTorque);
  // The own body's turn relative to the connected one; 0 while not connected.
  float jointAngle() const;

 protected:
  b2Joint* CreateJoint(b2World& world, const Frame& frame) override;

 private:
  friend void RegisterPhysics2DComponents();
  void ApplyLimitsAndMotor();
  void ApplyLimitsAndMotor(b2RevoluteJoint& hinge);

  bool useLimits_ = false;
  float lowerAngle_ = 0;
  float upperAngle_ = 359;
  bool useMotor_ = false;
  float motorSpeed_ = 0;
  float maxMotorTorque_ = 10000;
};

}  // namespace engine
