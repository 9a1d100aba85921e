#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"

class btCompoundShape;
class btRigidBody;
class btTransform;

namespace engine {

class Collider;
class PhysicsWorld;

enum class ForceMode {
  Force,           // newtons over the next step, scaled by the mass
  Acceleration,    // over the next step, whatever the mass
  Impulse,         // an instantaneous change of momentum
  VelocityChange,  // an instantaneous change of velocity, whatever the mass
};

// Axes a body may not move along or turn about (world axes), combined as bits.
enum RigidbodyConstraints : int {
  kFreezeNone = 0,
  kFreezePositionX = 1 << 1,
  kFreezePositionY = 1 << 2,
  kFreezePositionZ = 1 << 3,
  kFreezeRotationX = 1 << 4,
  kFreezeRotationY = 1 << 5,
  kFreezeRotationZ = 1 << 6,
  kFreezePosition = kFreezePositionX | kFreezePositionY | kFreezePositionZ,
  kFreezeRotation = kFreezeRotationX | kFreezeRotationY | kFreezeRotationZ,
  kFreezeAll = kFreezePosition | kFreezeRotation,
};

// Moves its object by physics. Its solid colliders (on the object and on children without a
// body of their own) form its shape; its centre of mass is the object's origin. A kinematic body
// follows its transform and pushes dynamic ones; a dynamic body writes its transform after
// every step.
class Rigidbody : public Component {
 public:
  Rigidbody();
  ~Rigidbody() override;

  float mass() const { return mass_; }
  void SetMass(float mass);
  bool useGravity() const { return useGravity_; }
  void SetUseGravity(bool useGravity);
  bool isKinematic() const { return isKinematic_; }
  void SetKinematic(bool kinematic);
  // Velocity lost per second: each step scales velocity by 1 / (1 + drag * step).
  float drag() const { return drag_; }
  void SetDrag(float drag) { drag_ = drag < 0 ? 0 : drag; }
  float angularDrag() const { return angularDrag_; }
  void SetAngularDrag(float drag) { angularDrag_ = drag < 0 ? 0 : drag; }
  int constraints() const { return constraints_; }
  void SetConstraints(int constraints);

  Vec3 velocity() const;
  void SetVelocity(const Vec3& velocity);
  // Radians per second about each world axis.
  Vec3 angularVelocity() const;
  void SetAngularVelocity(const Vec3& velocity);
  void AddForce(const Vec3& force, ForceMode mode = ForceMode::Force);
  void AddTorque(const Vec3& torque, ForceMode mode = ForceMode::Force);

  bool IsSleeping() const;
  void WakeUp();

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Collider;
  friend class ContactTracker;
  friend class PhysicsWorld;
  friend void RegisterPhysics3DComponents();

  bool inWorld() const { return body_ != nullptr; }
  void AttachCollider(Collider& collider);
  void DetachCollider(Collider& collider);
  Collider* ColliderAt(int index) const;
  // Rebuilds the shape from the colliders and puts the body back into the world.
  void Rebuild();
  void ApplyMotionKind();
  void ApplyConstraints();
  void LayoutColliders();
  btTransform ChildPose(const Collider& collider) const;
  bool FitsDirectly() const;
  // Before a step: follow the transform, apply drag, remember the velocity.
  void SyncBeforeStep(float seconds);
  void Sync();
  void WriteBack();
  void MarkSynced();

  float mass_ = 1;
  bool useGravity_ = true;
  bool isKinematic_ = false;
  float drag_ = 0;
  float angularDrag_ = 0.05f;
  int constraints_ = kFreezeNone;

  PhysicsWorld* physics_ = nullptr;
  std::unique_ptr<btCompoundShape> compound_;
  std::unique_ptr<btRigidBody> body_;
  // Attached solid colliders, in compound child order.
  std::vector<Collider*> colliders_;
  Vec3 velocityBeforeStep_;
  uint64_t syncedVersion_ = 0;
  bool layoutDirty_ = false;
  // Whether the body uses its one collider's shape instead of the compound.
  bool direct_ = false;
};

}  // namespace engine
