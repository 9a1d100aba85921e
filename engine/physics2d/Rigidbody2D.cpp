/*
 * Keeps one Box2D body in line with a component's authored fields and its transform. Setters store
 * the value first and then pass it on if a body exists, so settings made while disabled wait for
 * OnEnable. PushPose carries a moved transform into the simulation and PullPose carries the result
 * back. Both record the transform's version in syncedVersion_, which is how a move from outside is
 * told apart from the body's own write.
 */
#include "engine/physics2d/Rigidbody2D.h"

#include <box2d/box2d.h>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/math/MathUtil.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/Pose2D.h"

namespace engine {
namespace {

// A number outside the three enumerators also ends up as dynamic.
b2BodyType ToSimulation(BodyType2D type) {
  switch (type) {
    case BodyType2D::Kinematic:
      return b2_kinematicBody;
    case BodyType2D::Static:
      return b2_staticBody;
    case BodyType2D::Dynamic:
      break;
  }
  return b2_dynamicBody;
}

}  // namespace

// The body has no shapes yet when ApplySettings first spreads the mass, so UpdateMass runs again
// after AddBody.
void Rigidbody2D::OnEnable() {
  physics_ = &world().Service<Physics2D>();
  const Pose2D pose = Pose2D::Of(transform());
  b2BodyDef definition;
  definition.type = ToSimulation(bodyType_);
  definition.position.Set(pose.position.x, pose.position.y);
  definition.angle = pose.angle;
  definition.linearVelocity.Set(velocity_.x, velocity_.y);
  definition.angularVelocity = freezeRotation_ ? 0 : angularVelocity_ * math::kDeg2Rad;
  definition.userData.pointer = reinterpret_cast<uintptr_t>(this);
  body_ = physics_->simulation().CreateBody(&definition);
  // The body was made at this pose, so the next PushPose must not take it for a move.
  syncedVersion_ = transform().version();
  ApplySettings();
  physics_->AddBody(*this);
  UpdateMass();
}

// The velocities are read while body_ is still set, because the getters fall back to the stored
// fields without it.
void Rigidbody2D::OnDisable() {
  if (!body_) return;
  // Kept, so a body enabled again goes on as it was.
  velocity_ = velocity();
  angularVelocity_ = angularVelocity();
  physics_->RemoveBody(*this);
}

void Rigidbody2D::SetBodyType(BodyType2D type) {
  bodyType_ = type;
  ApplySettings();
}

void Rigidbody2D::SetMass(float mass) {
  mass_ = mass;
  UpdateMass();
}

void Rigidbody2D::SetGravityScale(float scale) {
  gravityScale_ = scale;
  ApplySettings();
}

void Rigidbody2D::SetLinearDrag(float drag) {
  linearDrag_ = drag;
  ApplySettings();
}

void Rigidbody2D::SetAngularDrag(float drag) {
  angularDrag_ = drag;
  ApplySettings();
}

// Takes the three flags together so the freeze joint is rebuilt once.
void Rigidbody2D::SetConstraints(bool freezePositionX, bool freezePositionY, bool freezeRotation) {
  freezePositionX_ = freezePositionX;
  freezePositionY_ = freezePositionY;
  freezeRotation_ = freezeRotation;
  ApplySettings();
}

Vec2 Rigidbody2D::velocity() const {
  if (!body_) return velocity_;
  return {body_->GetLinearVelocity().x, body_->GetLinearVelocity().y};
}

void Rigidbody2D::SetVelocity(Vec2 velocity) {
  velocity_ = velocity;
  if (body_) body_->SetLinearVelocity(b2Vec2(velocity.x, velocity.y));
}

float Rigidbody2D::angularVelocity() const {
  return body_ ? body_->GetAngularVelocity() / math::kDeg2Rad : angularVelocity_;
}

// While rotation is frozen the value is only stored, and unfreezing does not hand it to the body.
void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
  angularVelocity_ = degreesPerSecond;
  // The simulation would still turn a body with fixed rotation that is given a spin.
  if (body_ && !freezeRotation_) body_->SetAngularVelocity(degreesPerSecond * math::kDeg2Rad);
}

Vec2 Rigidbody2D::position() const {
  if (!body_) return Pose2D::Of(transform()).position;
  return {body_->GetPosition().x, body_->GetPosition().y};
}

// The body's angle adds up over turns and may read 720, while the transform's comes from atan2 and
// stays within -180 to 180.
float Rigidbody2D::rotation() const {
  return (body_ ? body_->GetAngle() : Pose2D::Of(transform()).angle) / math::kDeg2Rad;
}

bool Rigidbody2D::IsAwake() const {
  return body_ && body_->IsAwake();
}

// SetType and SetFixedRotation can make Box2D recompute the mass from the shapes, so UpdateMass
// has to come after them.
void Rigidbody2D::ApplySettings() {
  if (!body_) return;
  if (body_->GetType() != ToSimulation(bodyType_)) body_->SetType(ToSimulation(bodyType_));
  body_->SetGravityScale(gravityScale_);
  body_->SetLinearDamping(linearDrag_);
  body_->SetAngularDamping(angularDrag_);
  body_->SetFixedRotation(freezeRotation_);
  if (freezeRotation_) body_->SetAngularVelocity(0);
  UpdateMass();
  RebuildFreezeJoint();
}

// Box2D gives and takes inertia about the body's origin, but only the part about the centre of
// mass scales with mass. A 2 by 1 box centred at (1, 0) has mass 2 and I 2.833, so 0.833 about its
// centre; for mass 6 that becomes 0.833 * 3 + 6 * 1 = 8.5.
void Rigidbody2D::UpdateMass() {
  if (!body_ || bodyType_ != BodyType2D::Dynamic) return;
  // Starts again from the shapes; otherwise GetMassData would return the total set last time.
  body_->ResetMassData();
  b2MassData data;
  body_->GetMassData(&data);
  const float centerSquared = b2Dot(data.center, data.center);
  if (data.mass > 0) {
    // The shapes were made with density 1: keep their spread, take the authored total.
    const float aboutCenter = data.I - data.mass * centerSquared;
    data.I = aboutCenter * (mass_ / data.mass) + mass_ * centerSquared;
  } else {
    // No shape mass means no spread to scale, and the division above would be by zero.
    data.I = 0;
  }
  data.mass = mass_;
  body_->SetMassData(&data);
}

// Anchors at the body's current position, so call it after a move. Non-dynamic bodies get no
// joint, as forces do not move them.
void Rigidbody2D::RebuildFreezeJoint() {
  DestroyFreezeJoint();
  if (!body_ || bodyType_ != BodyType2D::Dynamic || (!freezePositionX_ && !freezePositionY_))
    return;
  b2Body& ground = physics_->ground();
  if (freezePositionX_ && freezePositionY_) {
    b2RevoluteJointDef pin;
    // Holds the point but lets the body turn; freezeRotation_ is handled separately.
    pin.Initialize(&ground, body_, body_->GetPosition());
    freezeJoint_ = physics_->simulation().CreateJoint(&pin);
    return;
  }
  // A wheel joint without a spring slides freely along its axis and holds the other one.
  b2WheelJointDef slide;
  // The axis is the free direction: freezing x slides along (0, 1).
  slide.Initialize(&ground, body_, body_->GetPosition(),
                   freezePositionX_ ? b2Vec2(0, 1) : b2Vec2(1, 0));
  slide.stiffness = 0;
  slide.damping = 0;
  freezeJoint_ = physics_->simulation().CreateJoint(&slide);
}

// Box2D frees a body's joints along with the body, so this must run first or freezeJoint_ would
// dangle.
void Rigidbody2D::DestroyFreezeJoint() {
  if (!freezeJoint_) return;
  physics_->simulation().DestroyJoint(freezeJoint_);
  freezeJoint_ = nullptr;
}

// Needs a live body_.
void Rigidbody2D::PushPose() {
  if (transform().version() == syncedVersion_) return;
  syncedVersion_ = transform().version();
  const Pose2D pose = Pose2D::Of(transform());
  const bool moves = bodyType_ == BodyType2D::Dynamic;
  // Wakes whatever rested on the body at its old place; the second call does the same at the new
  // one.
  if (!moves) physics_->WakeNeighbours(*body_);
  body_->SetTransform(b2Vec2(pose.position.x, pose.position.y), pose.angle);
  body_->SetAwake(true);
  if (!moves) physics_->WakeNeighbours(*body_);
  // The old joint would pull the body back to where it was anchored.
  RebuildFreezeJoint();
}

void Rigidbody2D::PullPose() {
  if (bodyType_ == BodyType2D::Static || !body_->IsAwake()) return;
  // A kinematic body only moves by its velocity.
  if (bodyType_ == BodyType2D::Kinematic && body_->GetLinearVelocity().LengthSquared() == 0 &&
      body_->GetAngularVelocity() == 0)
    return;
  Pose2D{{body_->GetPosition().x, body_->GetPosition().y}, body_->GetAngle()}.ApplyTo(transform());
  // ApplyTo changed the version; without this the next PushPose would teleport the body to its own
  // pose.
  syncedVersion_ = transform().version();
}

}  // namespace engine
