/*
 * Describes the 2D body, collider and joint components to the global ComponentRegistry, giving
 * each a type name and its fields as a name, a member and a help text. Colliders and joints first
 * pass through a shared lambda that adds their base class's fields, then chain their own. Fields
 * are bound to the data members themselves, not to setters, so the Refresh in a setter such as
 * PolygonCollider2D::SetPoints is not part of the binding.
 */
#include "engine/physics2d/RegisterPhysics2DComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CapsuleCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/DistanceJoint2D.h"
#include "engine/physics2d/EdgeCollider2D.h"
#include "engine/physics2d/FixedJoint2D.h"
#include "engine/physics2d/HingeJoint2D.h"
#include "engine/physics2d/PolygonCollider2D.h"
#include "engine/physics2d/Rigidbody2D.h"

namespace engine {

// Takes pointers to private members, so a class whose private fields are listed here has to
// declare this function a friend.
void RegisterPhysics2DComponents() {
  ComponentRegistry& registry = ComponentRegistry::Global();
  // The turn rate is in degrees, so 90 is a quarter turn per second, while Pose2D angles are
  // radians.
  registry.Register<Rigidbody2D>("Rigidbody2D")
      .Field("bodyType", &Rigidbody2D::bodyType_, "0 dynamic, 1 kinematic, 2 static")
      .Field("mass", &Rigidbody2D::mass_, "total mass of a dynamic body")
      .Field("gravityScale", &Rigidbody2D::gravityScale_, "multiplies the world's gravity")
      .Field("linearDrag", &Rigidbody2D::linearDrag_, "slows movement")
      .Field("angularDrag", &Rigidbody2D::angularDrag_, "slows turning")
      .Field("freezePositionX", &Rigidbody2D::freezePositionX_, "never moves along x")
      .Field("freezePositionY", &Rigidbody2D::freezePositionY_, "never moves along y")
      .Field("freezeRotation", &Rigidbody2D::freezeRotation_, "never turns")
      .Field("velocity", &Rigidbody2D::velocity_, "starting velocity, units per second")
      .Field("angularVelocity", &Rigidbody2D::angularVelocity_,
             "starting turn rate, degrees per second counter-clockwise");

  // The auto parameter lets one lambda serve the builders of all the collider types; returning the
  // builder lets the caller chain the type's own fields.
  const auto colliderFields = [](auto builder) {
    builder.Field("isTrigger", &Collider2D::isTrigger_, "reports overlaps instead of colliding")
        .Field("offset", &Collider2D::offset_, "centre of the shape in the object's space")
        .Field("bounciness", &Collider2D::bounciness_,
               "0 stops a body dead, 1 bounces it back at full speed");
    return builder;
  };
  colliderFields(registry.Register<BoxCollider2D>("BoxCollider2D"))
      .Field("size", &BoxCollider2D::size_, "width and height");
  colliderFields(registry.Register<CircleCollider2D>("CircleCollider2D"))
      .Field("radius", &CircleCollider2D::radius_, "radius");
  colliderFields(registry.Register<CapsuleCollider2D>("CapsuleCollider2D"))
      .Field("size", &CapsuleCollider2D::size_, "width and height of the whole outline")
      .Field("direction", &CapsuleCollider2D::direction_, "0 vertical, 1 horizontal");
  // The point count is not checked here: BuildShapes reports an outline of 2 or 9 points, or one
  // with all points in a line, and adds no shape.
  colliderFields(registry.Register<PolygonCollider2D>("PolygonCollider2D"))
      .Field("points", &PolygonCollider2D::points_, "3 to 8 points of a convex outline");
  colliderFields(registry.Register<EdgeCollider2D>("EdgeCollider2D"))
      .Field("points", &EdgeCollider2D::points_, "2 or more points of an open line");

  // autoConfigureConnectedAnchor_ starts true, so a connectedAnchor set by hand counts only with
  // that flag off.
  const auto jointFields = [](auto builder) {
    builder.Field("connectedBody", &Joint2D::connectedBody_, "the other body; none: the world")
        .Field("anchor", &Joint2D::anchor_, "in the object's space")
        .Field("connectedAnchor", &Joint2D::connectedAnchor_,
               "in the connected body's space, or the world's")
        .Field("autoConfigureConnectedAnchor", &Joint2D::autoConfigureConnectedAnchor_,
               "work the connected anchor out from the anchor")
        .Field("enableCollision", &Joint2D::enableCollision_, "the two bodies still collide");
    return builder;
  };
  // Limits start at 0 and 359 degrees and the torque at 10000, but useLimits_ and useMotor_ start
  // false, so neither applies until switched on.
  jointFields(registry.Register<HingeJoint2D>("HingeJoint2D"))
      .Field("useLimits", &HingeJoint2D::useLimits_, "keep the angle between the limits")
      .Field("lowerAngle", &HingeJoint2D::lowerAngle_, "degrees")
      .Field("upperAngle", &HingeJoint2D::upperAngle_, "degrees")
      .Field("useMotor", &HingeJoint2D::useMotor_, "drive the hinge")
      .Field("motorSpeed", &HingeJoint2D::motorSpeed_, "degrees per second")
      .Field("maxMotorTorque", &HingeJoint2D::maxMotorTorque_, "the motor's strength");
  // distance_ starts at 1, but autoConfigureDistance_ starts true, so a chosen distance needs that
  // flag off.
  jointFields(registry.Register<DistanceJoint2D>("DistanceJoint2D"))
      .Field("distance", &DistanceJoint2D::distance_, "between the anchors")
      .Field("autoConfigureDistance", &DistanceJoint2D::autoConfigureDistance_,
             "take the anchors' distance when the joint is made")
      .Field("maxDistanceOnly", &DistanceJoint2D::maxDistanceOnly_, "may come closer");
  // Adds no fields of its own but still needs the shared joint ones.
  jointFields(registry.Register<FixedJoint2D>("FixedJoint2D"));
}

}  // namespace engine
