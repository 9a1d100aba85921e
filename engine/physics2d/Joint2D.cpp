/*
 * Manages when a joint exists in the simulation, leaving its kind to CreateJoint in the derived
 * class. Setters mark it dirty, and the physics step then disconnects it and calls TryConnect. A
 * failed attempt leaves dirty_ set, so it is tried again on the next step.
 */
#include "engine/physics2d/Joint2D.h"

#include <box2d/box2d.h>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/Rigidbody2D.h"

namespace engine {
namespace {

Vec2 Planar(const Vec3& point) {
  return {point.x, point.y};
}

Vec2 LocalPoint(const b2Body& body, Vec2 world) {
  const b2Vec2 local = body.GetLocalPoint(b2Vec2(world.x, world.y));
  return {local.x, local.y};
}

}  // namespace

void Joint2D::SetConnectedBody(Rigidbody2D* body) {
  connectedBody_ = body;
  Refresh();
}

void Joint2D::SetAnchor(Vec2 anchor) {
  anchor_ = anchor;
  Refresh();
}

void Joint2D::SetConnectedAnchor(Vec2 anchor) {
  connectedAnchor_ = anchor;
  Refresh();
}

void Joint2D::SetAutoConfigureConnectedAnchor(bool automatic) {
  autoConfigureConnectedAnchor_ = automatic;
  Refresh();
}

void Joint2D::SetEnableCollision(bool enable) {
  enableCollision_ = enable;
  Refresh();
}

void Joint2D::OnEnable() {
  physics_ = &world().Service<Physics2D>();
  dirty_ = true;
  physics_->AddJoint(*this);
}

void Joint2D::OnDisable() {
  if (!physics_) return;
  // Disconnect reaches the simulation through physics_, so the pointer is cleared last.
  Disconnect();
  physics_->RemoveJoint(*this);
  physics_ = nullptr;
}

Rigidbody2D* Joint2D::OwnBody() const {
  for (Rigidbody2D* body : object().GetComponents<Rigidbody2D>()) {
    // A body without a simulation body is passed over, as a joint can't be attached to it.
    if (body->body_) return body;
  }
  return nullptr;
}

void Joint2D::TryConnect() {
  Rigidbody2D* own = OwnBody();
  Rigidbody2D* other = connectedBody_.get();
  // An address without a live object tells a destroyed body from one that was never set, which
  // means the world.
  if (connectedBody_.address() && !other) {
    // The connected body was destroyed: the joint breaks.
    world().Destroy(*this);
    return;
  }
  if (!own || own == other) {
    // The attempt repeats each step, so the flag limits the error to one report until a connection
    // succeeds.
    if (!reportedMissingBody_) {
      Log::Error(typeName() + " on '" + object().Path() +
                 (own ? "': is connected to its own body" : "': needs an enabled Rigidbody2D"));
      reportedMissingBody_ = true;
    }
    return;
  }
  // A disabled connected body: wait until it is back.
  if (other && !other->body_) return;

  const Vec3 ownAnchor = transform().TransformPoint(Vec3(anchor_.x, anchor_.y, 0));
  if (autoConfigureConnectedAnchor_) {
    // The result is written back to the field, so connectedAnchor() reports it and it stays in use
    // if automatic configuration is later turned off.
    connectedAnchor_ =
        other ? Planar(other->transform().InverseTransformPoint(ownAnchor)) : Planar(ownAnchor);
  }
  const Vec2 connectedAnchor = other ? Planar(other->transform().TransformPoint(
                                           Vec3(connectedAnchor_.x, connectedAnchor_.y, 0)))
                                     : connectedAnchor_;
  // Without a connected body the joint is tied to the ground body, and the anchor is already in
  // world coordinates.
  b2Body* connected = other ? other->body_ : &physics_->ground();
  // Anchors pass through world space into each body's own frame, so the object's transform scale
  // is already included.
  const Frame frame{own->body_, connected, LocalPoint(*own->body_, Planar(ownAnchor)),
                    LocalPoint(*connected, connectedAnchor)};
  joint_ = CreateJoint(physics_->simulation(), frame);
  ownBody_ = own;
  jointConnectedBody_ = other;
  dirty_ = false;
  reportedMissingBody_ = false;
}

void Joint2D::Disconnect() {
  if (!joint_) return;
  physics_->simulation().DestroyJoint(joint_);
  joint_ = nullptr;
  // Clearing both bodies along with the joint keeps Uses from matching a joint that is gone.
  ownBody_ = nullptr;
  jointConnectedBody_ = nullptr;
}

}  // namespace engine
