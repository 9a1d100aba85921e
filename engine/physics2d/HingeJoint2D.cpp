/*
 * Makes a Box2D revolute joint and keeps its limits and motor in step with the stored settings.
 * Unlike settings that remake the joint, these are applied to the live joint at once; without one
 * they wait in the fields until CreateJoint applies them.
 */
#include "engine/physics2d/HingeJoint2D.h"

#include <box2d/box2d.h>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/math/MathUtil.h"
namespace engine {

void HingeJoint2D::SetLimits(bool use, float lowerDegrees, float upperDegrees) {
  useLimits_ = use;
  lowerAngle_ = lowerDegrees;
  upperAngle_ = upperDegrees;
  ApplyLimitsAndMotor();
}

void HingeJoint2D::SetMotor(bool use, float speed, float maxTorque) {
  useMotor_ = use;
  motorSpeed_ = speed;
  maxMotorTorque_ = maxTorque;
  ApplyLimitsAndMotor();
}

float HingeJoint2D::jointAngle() const {
  if (!joint()) return 0;
  return static_cast<const b2RevoluteJoint*>(joint())->GetJointAngle() / math::kDeg2Rad;
}

b2Joint* HingeJoint2D::CreateJoint(b2World& world, const Frame& frame) {
  b2RevoluteJointDef definition;
  Connect(definition, frame);
  // This makes the present pose read as zero: own at 30 degrees and connected at 10 store 20, so
  // turning own to 50 reads 20.
  definition.referenceAngle = frame.own->GetAngle() - frame.connected->GetAngle();
  auto* made = static_cast<b2RevoluteJoint*>(world.CreateJoint(&definition));
  ApplyLimitsAndMotor(*made);
  return made;
}

void HingeJoint2D::ApplyLimitsAndMotor() {
  if (joint()) ApplyLimitsAndMotor(*static_cast<b2RevoluteJoint*>(joint()));
}

void HingeJoint2D::ApplyLimitsAndMotor(b2RevoluteJoint& hinge) {
  // Bounds such as 10 and -10 switch the limits off, while the motor settings below still apply.
  const bool limited = useLimits_ && lowerAngle_ <= upperAngle_;
  if (useLimits_ && !limited) {
    Log::Error("HingeJoint2D on '" + object().Path() +
               "': the lower angle is above the upper one; the limits are off");
  }
  hinge.EnableLimit(limited);
  if (limited) hinge.SetLimits(lowerAngle_ * math::kDeg2Rad, upperAngle_ * math::kDeg2Rad);
  hinge.EnableMotor(useMotor_);
  hinge.SetMotorSpeed(motorSpeed_ * math::kDeg2Rad);
  hinge.SetMaxMotorTorque(maxMotorTorque_);
}

}  // namespace engine
