/*
 * Ties a component to the physics world while it is enabled. Attach builds the shape and then
 * either hands the collider to a Rigidbody or wraps the shape in its own collision object, so
 * body_ and object_ are not both set; triggers take the second way. Sync compares the transform
 * version and layer with those last seen and picks a full rebuild, a layout flag on the body or a
 * pose update. Changes of centre or trigger state go through Rebuild, which is a Detach followed
 * by an Attach.
 */
#include "engine/physics3d/Collider.h"

#include <btBulletDynamicsCommon.h>

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/physics3d/BulletConvert.h"
#include "engine/physics3d/PhysicsWorld.h"
#include "engine/physics3d/Rigidbody.h"

namespace engine {
namespace {

uint64_t nextColliderId = 1;

Vec3 AbsoluteScale(const Vec3& scale) {
  return {std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)};
}

}  // namespace

Collider::Collider() : id_(nextColliderId++) {}

Collider::~Collider() = default;

void Collider::SetTrigger(bool trigger) {
  if (trigger == isTrigger_) return;
  isTrigger_ = trigger;
  Rebuild();
}

void Collider::SetCenter(const Vec3& center) {
  center_ = center;
  Rebuild();
}

// Triggers and unattached colliders have no body_, so the hierarchy is searched instead.
Rigidbody* Collider::attachedRigidbody() const {
  return body_ ? body_ : FindBody();
}

// The nearest active body wins, starting with the object itself and going up through the parents.
Rigidbody* Collider::FindBody() const {
  if (!RidesBodies()) return nullptr;
  for (const Transform* at = &transform(); at; at = at->parent()) {
    for (Rigidbody* body : at->object().GetComponents<Rigidbody>()) {
      if (body->isActiveAndEnabled() && body->inWorld()) return body;
    }
  }
  return nullptr;
}

// The mask keeps the shift below 32, beyond which it would be undefined; layer 33 shares bit 1
// with layer 1.
uint32_t Collider::layerBit() const {
  return 1u << (static_cast<uint32_t>(object().layer()) & 31u);
}

void Collider::ShapePose(Vec3& position, Quat& rotation) const {
  position = transform().TransformPoint(center_);
  rotation = transform().rotation();
}

Bounds Collider::bounds() const {
  if (!shape_) return Bounds{transform().position(), Vec3::Zero()};
  Vec3 position;
  Quat rotation;
  ShapePose(position, rotation);
  btVector3 min, max;
  shape_->getAabb(ToBullet(position, rotation), min, max);
  return Bounds::FromMinMax(FromBullet(min), FromBullet(max));
}

// Works in the shape's frame, undoing position and rotation but not scale, which is passed on for
// the shape's size.
Vec3 Collider::ClosestPoint(const Vec3& point) const {
  Vec3 position;
  Quat rotation;
  ShapePose(position, rotation);
  const Vec3 scale = AbsoluteScale(transform().lossyScale());
  const Vec3 local = Quat::Inverse(rotation) * (point - position);
  return position + rotation * ClosestPointInShape(local, scale);
}

void Collider::OnEnable() {
  Attach();
}

void Collider::OnDisable() {
  Detach();
}

void Collider::Rebuild() {
  if (!attached_) return;
  Detach();
  Attach();
}

void Collider::Attach() {
  physics_ = world().FindService<PhysicsWorld>();
  if (!physics_) {
    Log::Error("Collider on '" + object().Path() + "': no PhysicsWorld is installed");
    return;
  }
  shapeScale_ = AbsoluteScale(transform().lossyScale());
  shape_ = MakeShape(shapeScale_);
  syncedVersion_ = transform().version();
  syncedLayer_ = object().layer();
  attached_ = true;
  if (Rigidbody* body = isTrigger_ ? nullptr : FindBody()) {
    body_ = body;
    body->AttachCollider(*this);
  } else {
    object_ = std::make_unique<btCollisionObject>();
    object_->setCollisionShape(shape_.get());
    object_->setUserPointer(this);
    object_->setUserIndex(PhysicsWorld::kColliderObject);
    int flags = MovesItself() ? btCollisionObject::CF_KINEMATIC_OBJECT
                              : btCollisionObject::CF_STATIC_OBJECT;
    if (isTrigger_) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    object_->setCollisionFlags(flags);
    // The object has no broadphase handle yet, so this just sets the transform; it comes first so
    // that AddCollider receives an object already in place.
    UpdatePose();
    physics_->AddCollider(*this);
  }
}

void Collider::Detach() {
  if (!attached_) return;
  attached_ = false;
  if (body_) {
    body_->DetachCollider(*this);
    body_ = nullptr;
  } else {
    physics_->RemoveCollider(*this);
    object_.reset();
  }
  // Released last, because the own collision object points to the shape without owning it.
  shape_.reset();
}

void Collider::UpdatePose() {
  syncedVersion_ = transform().version();
  if (!object_) return;
  Vec3 position;
  Quat rotation;
  ShapePose(position, rotation);
  object_->setWorldTransform(ToBullet(position, rotation));
  if (object_->getBroadphaseHandle()) physics_->dynamics().updateSingleAabb(object_.get());
}

void Collider::ShapeChanged() {
  if (body_) {
    body_->Rebuild();
    return;
  }
  if (!object_ || !object_->getBroadphaseHandle()) return;
  btDiscreteDynamicsWorld& dynamics = physics_->dynamics();
  physics_->WakeBodiesNear(*object_);
  dynamics.updateSingleAabb(object_.get());
  // Drops what the pairs of this proxy have cached, since those contacts were found for the old
  // shape.
  dynamics.getPairCache()->cleanProxyFromPairs(object_->getBroadphaseHandle(),
                                               dynamics.getDispatcher());
  physics_->MarkMoved(*object_);
}

void Collider::Sync() {
  if (object().layer() != syncedLayer_) {
    syncedLayer_ = object().layer();
    if (body_) {
      body_->layoutDirty_ = true;
    } else if (object_->getBroadphaseHandle()) {
      object_->getBroadphaseHandle()->m_collisionFilterGroup = static_cast<int>(layerBit());
    }
  }
  if (transform().version() == syncedVersion_) return;
  // Scale is baked into the shape, so a new scale needs a new shape; Attach then records the
  // version.
  if (AbsoluteScale(transform().lossyScale()) != shapeScale_) {
    Rebuild();
    return;
  }
  if (body_) {
    syncedVersion_ = transform().version();
    body_->layoutDirty_ = true;
    return;
  }
  // Wakes neighbours while the object still has its old pose, since bodies resting on it there may
  // lose their support.
  if (object_->hasContactResponse()) physics_->WakeBodiesNear(*object_);
  UpdatePose();
  physics_->MarkMoved(*object_);
}

}  // namespace engine
