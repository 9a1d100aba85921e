/*
 * Registers the 3D physics components with the global component registry, giving each a name and a
 * list of named fields with a short description. Fields are bound by member pointer, so renaming a
 * member means changing it here, while the strings are the names the registry knows. Fields common
 * to the box, sphere, capsule and mesh colliders are added by one helper.
 */
#include "engine/physics3d/RegisterPhysics3DComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/physics3d/CapsuleCollider.h"
#include "engine/physics3d/CharacterController.h"
#include "engine/physics3d/MeshCollider.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/physics3d/SphereCollider.h"

namespace engine {

void RegisterPhysics3DComponents() {
  // The fields every collider shares.
  const auto withColliderFields = [](auto builder) {
    // Returns the builder so that callers can chain the fields of their own shape after the shared
    // ones.
    return builder.Field("isTrigger", &Collider::isTrigger_, "reports overlaps instead of blocking")
        .Field("center", &Collider::center_, "offset of the shape from the object's origin");
  };
  // Constraint values are bits that add up: freezing position y and rotation x and z is 4 + 16 +
  // 64 = 84.
  ComponentRegistry::Global()
      .Register<Rigidbody>("Rigidbody")
      .Field("mass", &Rigidbody::mass_, "kilograms")
      .Field("useGravity", &Rigidbody::useGravity_, "whether world gravity pulls it")
      .Field("isKinematic", &Rigidbody::isKinematic_, "follows its transform instead of forces")
      .Field("drag", &Rigidbody::drag_, "linear velocity lost per second")
      .Field("angularDrag", &Rigidbody::angularDrag_, "angular velocity lost per second")
      .Field("constraints", &Rigidbody::constraints_,
             "frozen axes: position x/y/z = 2/4/8, rotation x/y/z = 16/32/64");
  withColliderFields(ComponentRegistry::Global().Register<BoxCollider>("BoxCollider"))
      .Field("size", &BoxCollider::size_, "edge lengths before scaling");
  withColliderFields(ComponentRegistry::Global().Register<SphereCollider>("SphereCollider"))
      .Field("radius", &SphereCollider::radius_, "before scaling");
  withColliderFields(ComponentRegistry::Global().Register<CapsuleCollider>("CapsuleCollider"))
      .Field("radius", &CapsuleCollider::radius_, "before scaling")
      .Field("height", &CapsuleCollider::height_, "end to end, caps included")
      .Field("direction", &CapsuleCollider::direction_, "axis: 0 = X, 1 = Y, 2 = Z");
  // With convex off, ray queries treat the collider as a triangle mesh and their hits carry a
  // triangle index.
  withColliderFields(ComponentRegistry::Global().Register<MeshCollider>("MeshCollider"))
      .Field("convex", &MeshCollider::convex_, "collides as the convex hull of its mesh");
  // Skips the shared helper and adds center by itself, so isTrigger is not registered for
  // character controllers.
  ComponentRegistry::Global()
      .Register<CharacterController>("CharacterController")
      .Field("center", &Collider::center_, "offset of the capsule from the object's origin")
      .Field("height", &CharacterController::height_, "end to end, caps included")
      .Field("radius", &CharacterController::radius_, "")
      .Field("stepOffset", &CharacterController::stepOffset_, "highest step it climbs")
      .Field("slopeLimit", &CharacterController::slopeLimit_, "steepest walkable slope, degrees")
      .Field("skinWidth", &CharacterController::skinWidth_, "gap kept from what it touches");
}

}  // namespace engine
