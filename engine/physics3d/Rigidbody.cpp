/*
 * Drives a Bullet rigid body from a component's authored settings and keeps it in step with the
 * object's transform. Enabling creates the body and an empty compound shape, and solid colliders
 * then attach and trigger Rebuild, which reassembles shape, mass, layers and world membership.
 * Before a step the body follows transforms changed from outside; afterwards WriteBack copies a
 * dynamic body's pose out. Transform version numbers tell those two directions apart, so a write
 * to the transform made here must be followed by MarkSynced. Settings changed while no body exists
 * are only stored, and OnEnable applies them.
 */
#include "engine/physics3d/Rigidbody.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/physics3d/BulletConvert.h"
#include "engine/physics3d/Collider.h"
#include "engine/physics3d/PhysicsWorld.h"

namespace engine {
namespace {

// A body sleeps once it moves slower than this for PhysicsWorld::kSleepDelay. Bullet's own
// 0.8 m/s stopped balls that were still visibly rolling.
constexpr float kSleepSpeed = 0.1f;
constexpr float kSleepSpin = 0.2f;  // radians per second

// Turns three consecutive freeze bits into a per-axis multiplier, 0 for frozen and 1 for free.
// With freezeX = kFreezePositionX (2) and constraints = kFreezePositionY (4), the shifted masks
// are 2, 4 and 8, giving (1, 0, 1).
btVector3 AxisFactors(int constraints, int freezeX) {
  return btVector3(constraints & freezeX ? 0 : 1, constraints & (freezeX << 1) ? 0 : 1,
                   constraints & (freezeX << 2) ? 0 : 1);
}

}  // namespace

Rigidbody::Rigidbody() = default;

// Defined here, where the Bullet types are complete, because the header only forward-declares what
// the unique_ptr members delete. Members die in reverse order, so body_ goes before the compound_
// it may point to.
Rigidbody::~Rigidbody() = default;

void Rigidbody::SetMass(float mass) {
  // Bullet reads a mass of zero as immovable, so zero and negative masses become a tiny positive
  // one.
  mass_ = std::max(mass, 1e-7f);
  if (inWorld()) Rebuild();
}

void Rigidbody::SetUseGravity(bool useGravity) {
  useGravity_ = useGravity;
  if (inWorld()) ApplyMotionKind();
}

void Rigidbody::SetKinematic(bool kinematic) {
  if (kinematic == isKinematic_) return;
  isKinematic_ = kinematic;
  if (inWorld()) Rebuild();
}

void Rigidbody::SetConstraints(int constraints) {
  constraints_ = constraints;
  if (inWorld()) ApplyConstraints();
}

Vec3 Rigidbody::velocity() const {
  return inWorld() ? FromBullet(body_->getLinearVelocity()) : Vec3::Zero();
}

void Rigidbody::SetVelocity(const Vec3& velocity) {
  if (!inWorld() || isKinematic_) return;
  // The factor zeroes frozen axes, which setLinearVelocity would otherwise let through.
  body_->setLinearVelocity(ToBullet(velocity) * body_->getLinearFactor());
  body_->activate(true);
}

Vec3 Rigidbody::angularVelocity() const {
  return inWorld() ? FromBullet(body_->getAngularVelocity()) : Vec3::Zero();
}

void Rigidbody::SetAngularVelocity(const Vec3& velocity) {
  if (!inWorld() || isKinematic_) return;
  body_->setAngularVelocity(ToBullet(velocity) * body_->getAngularFactor());
  body_->activate(true);
}

void Rigidbody::AddForce(const Vec3& force, ForceMode mode) {
  if (!inWorld() || isKinematic_) return;
  const btVector3 value = ToBullet(force);
  switch (mode) {
    case ForceMode::Force:
      body_->applyCentralForce(value);
      break;
    case ForceMode::Acceleration:
      // Bullet divides by the mass, so multiplying first cancels it. Likewise, a VelocityChange of
      // 3 on a mass of 2 becomes an impulse of 6 and adds 3 to the speed.
      body_->applyCentralForce(value * mass_);
      break;
    case ForceMode::Impulse:
      body_->applyCentralImpulse(value);
      break;
    case ForceMode::VelocityChange:
      body_->applyCentralImpulse(value * mass_);
      break;
  }
  body_->activate(true);
}

void Rigidbody::AddTorque(const Vec3& torque, ForceMode mode) {
  if (!inWorld() || isKinematic_) return;
  const btVector3 value = ToBullet(torque);
  const btMatrix3x3 inverseInertia = body_->getInvInertiaTensorWorld();
  // Inertia plays the part of mass for the two mass-independent modes, in world axes like the
  // torque. A singular inverse cannot be inverted, so the identity stands in.
  const btMatrix3x3 inertia =
      inverseInertia.determinant() != 0 ? inverseInertia.inverse() : btMatrix3x3::getIdentity();
  switch (mode) {
    case ForceMode::Force:
      body_->applyTorque(value);
      break;
    case ForceMode::Acceleration:
      body_->applyTorque(inertia * value);
      break;
    case ForceMode::Impulse:
      body_->applyTorqueImpulse(value);
      break;
    case ForceMode::VelocityChange:
      body_->applyTorqueImpulse(inertia * value);
      break;
  }
  body_->activate(true);
}

bool Rigidbody::IsSleeping() const {
  return inWorld() && body_->getActivationState() == ISLAND_SLEEPING;
}

void Rigidbody::WakeUp() {
  if (inWorld()) body_->activate(true);
}

void Rigidbody::OnEnable() {
  physics_ = world().FindService<PhysicsWorld>();
  // Without the service body_ stays null, so inWorld() is false and the setters only store their
  // values.
  if (!physics_) {
    Log::Error("Rigidbody on '" + object().Path() + "': no PhysicsWorld is installed");
    return;
  }
  compound_ = std::make_unique<btCompoundShape>(false, 0);
  btRigidBody::btRigidBodyConstructionInfo info(mass_, nullptr, compound_.get());
  info.m_startWorldTransform = ToBullet(transform().position(), transform().rotation());
  body_ = std::make_unique<btRigidBody>(info);
  body_->setUserPointer(this);
  body_->setUserIndex(PhysicsWorld::kBodyObject);
  // Bullet's own damping stays off because SyncBeforeStep applies drag.
  body_->setDamping(0, 0);
  body_->setSleepingThresholds(kSleepSpeed, kSleepSpin);
  Rebuild();
  // Colliders enabled before this body were static until now; they join it.
  for (Collider* collider : object().GetComponentsInChildren<Collider>()) {
    // FindBody leaves out colliders below this object that belong to another body.
    if (collider->attached_ && !collider->body_ && !collider->isTrigger_ &&
        collider->FindBody() == this)
      collider->Rebuild();
  }
}

void Rigidbody::OnDisable() {
  if (!inWorld()) return;
  physics_->RemoveBody(*this);
  // A copy, because DetachCollider erases from colliders_. Resetting body_ before the loop makes
  // inWorld() false, so a detach no longer rebuilds.
  const std::vector<Collider*> riders = colliders_;
  body_.reset();
  for (Collider* collider : riders) {
    collider->Detach();
    if (collider->isActiveAndEnabled()) collider->Attach();
  }
  colliders_.clear();
  compound_.reset();
}

// Needs an existing body, since Rebuild dereferences body_ unchecked; DetachCollider may also run
// after the body is gone.
void Rigidbody::AttachCollider(Collider& collider) {
  colliders_.push_back(&collider);
  Rebuild();
}

void Rigidbody::DetachCollider(Collider& collider) {
  std::erase(colliders_, &collider);
  if (inWorld()) Rebuild();
}

Collider* Rigidbody::ColliderAt(int index) const {
  if (colliders_.empty()) return nullptr;
  // A body using its collider's shape directly has no compound children to number, so an index
  // such as -1 means the first collider.
  if (index < 0 || index >= static_cast<int>(colliders_.size())) return colliders_.front();
  return colliders_[index];
}

btTransform Rigidbody::ChildPose(const Collider& collider) const {
  Vec3 position;
  Quat rotation;
  collider.ShapePose(position, rotation);
  // Body at (5, 0, 0) and shape at (5, 1, 0), both unrotated, give a child pose of (0, 1, 0).
  return ToBullet(transform().position(), transform().rotation()).inverse() *
         ToBullet(position, rotation);
}

// A lone collider centred on the body is the body's shape itself: contacts skip the compound.
bool Rigidbody::FitsDirectly() const {
  if (colliders_.size() != 1) return false;
  const btTransform pose = ChildPose(*colliders_.front());
  return pose.getOrigin().length2() < 1e-12f &&
         pose.getRotation().angleShortestPath(btQuaternion::getIdentity()) < 1e-5f;
}

void Rigidbody::Rebuild() {
  // No broadphase handle means the body is not in the world yet, as on the first call from
  // OnEnable.
  if (body_->getBroadphaseHandle()) physics_->RemoveBody(*this);
  while (compound_->getNumChildShapes() > 0) compound_->removeChildShapeByIndex(0);
  // Children go in at identity, in colliders_ order, which ColliderAt and LayoutColliders index
  // by; LayoutColliders then sets the poses.
  for (Collider* collider : colliders_)
    compound_->addChildShape(btTransform::getIdentity(), collider->shape());
  direct_ = FitsDirectly();
  body_->setCollisionShape(direct_ ? colliders_.front()->shape() : compound_.get());
  // The body starts again where its transform is, so a move since the last step is kept.
  const btTransform pose = ToBullet(transform().position(), transform().rotation());
  body_->setWorldTransform(pose);
  // Matching both poses keeps a kinematic body from deriving a velocity out of the jump.
  body_->setInterpolationWorldTransform(pose);
  // The inertia computed next depends on the compound's child poses and bounds. The second call,
  // after AddBody, has a broadphase handle to write the layers to.
  LayoutColliders();
  ApplyMotionKind();
  physics_->AddBody(*this);
  LayoutColliders();
  ApplyConstraints();
  body_->activate(true);
  MarkSynced();
}

// Mass, inertia, flags and gravity for a dynamic or a kinematic body.
void Rigidbody::ApplyMotionKind() {
  int flags = body_->getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT;
  if (isKinematic_) {
    body_->setMassProps(0, btVector3(0, 0, 0));
    flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
  } else {
    btVector3 inertia(0, 0, 0);
    const btCollisionShape* shape =
        colliders_.size() == 1 ? colliders_.front()->shape() : compound_.get();
    shape->calculateLocalInertia(mass_, inertia);
    // Zero inertia would leave the body unable to turn, so a mass of 2 falls back to (2, 2, 2).
    if (inertia.isZero()) inertia.setValue(mass_, mass_, mass_);
    body_->setMassProps(mass_, inertia);
  }
  // Bullet marks massless bodies static; a kinematic body must stay apart from those.
  body_->setCollisionFlags(flags & ~btCollisionObject::CF_STATIC_OBJECT);
  body_->setFlags(useGravity_ ? 0 : BT_DISABLE_WORLD_GRAVITY);
  body_->setGravity(useGravity_ && !isKinematic_ ? ToBullet(physics_->gravity())
                                                 : btVector3(0, 0, 0));
  // Refreshes the world-space inverse inertia that AddTorque reads.
  body_->updateInertiaTensor();
}

void Rigidbody::ApplyConstraints() {
  body_->setLinearFactor(AxisFactors(constraints_, kFreezePositionX));
  body_->setAngularFactor(AxisFactors(constraints_, kFreezeRotationX));
}

// Places each collider's shape relative to the body, and gathers their layers for queries.
void Rigidbody::LayoutColliders() {
  // The lone collider has moved off the body's origin, so the compound is needed. Rebuild
  // recomputes direct_ before calling back here, which ends the recursion.
  if (direct_ && !FitsDirectly()) {
    Rebuild();
    return;
  }
  int layers = 0;
  for (int i = 0; i < static_cast<int>(colliders_.size()); ++i) {
    // Passing false puts off the bounds update to the single recalculation after the loop.
    compound_->updateChildTransform(i, ChildPose(*colliders_[i]), false);
    layers |= static_cast<int>(colliders_[i]->layerBit());
  }
  compound_->recalculateLocalAabb();
  if (body_->getBroadphaseHandle()) {
    body_->getBroadphaseHandle()->m_collisionFilterGroup = layers;
    physics_->dynamics().updateSingleAabb(body_.get());
  }
  layoutDirty_ = false;
}

void Rigidbody::SyncBeforeStep(float seconds) {
  // Comes first because it may wake the body, which then takes drag in this same step.
  Sync();
  if (!isKinematic_ && body_->isActive()) {
    // Dividing cannot reverse the motion however large the drag: drag 5 over 0.02 s divides by
    // 1.1, turning 11 m/s into 10.
    body_->setLinearVelocity(body_->getLinearVelocity() / (1 + drag_ * seconds));
    body_->setAngularVelocity(body_->getAngularVelocity() / (1 + angularDrag_ * seconds));
  }
  velocityBeforeStep_ = velocity();
}

void Rigidbody::Sync() {
  if (transform().version() != syncedVersion_) {
    const btTransform pose = ToBullet(transform().position(), transform().rotation());
    body_->setWorldTransform(pose);
    // A kinematic body keeps its previous pose, from which the step derives its velocity.
    if (!isKinematic_) body_->setInterpolationWorldTransform(pose);
    body_->activate(true);
    layoutDirty_ = true;
    syncedVersion_ = transform().version();
  }
  if (layoutDirty_) LayoutColliders();
}

void Rigidbody::WriteBack() {
  if (isKinematic_ || !body_->isActive()) return;
  const btTransform& pose = body_->getWorldTransform();
  transform().SetPositionAndRotation(FromBullet(pose.getOrigin()), FromBullet(pose.getRotation()));
  // Without this the next Sync would take the body's own write for an outside move and wake it
  // each step, so it could never fall asleep.
  MarkSynced();
}

// The body and its colliders are where their transforms say.
void Rigidbody::MarkSynced() {
  syncedVersion_ = transform().version();
  for (Collider* collider : colliders_) collider->syncedVersion_ = collider->transform().version();
}

}  // namespace engine
