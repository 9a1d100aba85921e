#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/math/Bounds.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"

class btCollisionObject;
class btCollisionShape;

namespace engine {

class PhysicsWorld;
class Rigidbody;

// A solid or trigger volume on its object. With an active Rigidbody on the object or a parent,
// a solid collider is part of that body; otherwise it is static but follows its transform when
// that moves. Triggers always keep their own volume, which follows their transform.
class Collider : public Component {
 public:
  Collider();
  ~Collider() override;

  bool isTrigger() const { return isTrigger_; }
  void SetTrigger(bool trigger);
  // Offset of the shape from the object's origin, in the object's (scaled) space.
  const Vec3& center() const { return center_; }
  void SetCenter(const Vec3& center);
  // The body that moves this collider, or null.
  Rigidbody* attachedRigidbody() const;
  // World-space box around the shape (empty at the object's position while not in the world).
  Bounds bounds() const;
  // The point of the shape nearest to `point`; `point` itself when it is inside.
  Vec3 ClosestPoint(const Vec3& point) const;
  // Creation order: sorts query results and callbacks the same way on every run.
  uint64_t id() const { return id_; }

  void OnEnable() override;
  void OnDisable() override;

  // Where the shape sits in the world: its origin and rotation (scale is baked into the shape).
  virtual void ShapePose(Vec3& position, Quat& rotation) const;

 protected:
  // The shape sized by the object's world scale (absolute per axis).
  virtual std::unique_ptr<btCollisionShape> MakeShape(const Vec3& scale) = 0;
  // Nearest point of the shape to `point`, both in the shape's frame.
  virtual Vec3 ClosestPointInShape(const Vec3& point, const Vec3& scale) const = 0;
  // False for colliders that move themselves instead of riding a rigid body.
  virtual bool RidesBodies() const { return true; }
  virtual bool MovesItself() const { return false; }
  // Remakes the shape after a change of its size.
  void Rebuild();
  // Puts the own volume where the transform says, after the collider moved itself.
  void UpdatePose();
  // After the shape changed in place: contacts are found anew and resting bodies wake.
  void ShapeChanged();
  PhysicsWorld* physics() const { return physics_; }
  btCollisionObject* ownObject() const { return object_.get(); }
  btCollisionShape* shape() const { return shape_.get(); }
  const Vec3& shapeScale() const { return shapeScale_; }

 private:
  friend class ContactTracker;
  friend class PhysicsWorld;
  friend class Rigidbody;
  friend void RegisterPhysics3DComponents();

  void Attach();
  void Detach();
  // Follows changes of the transform and the layer since the last sync.
  void Sync();
  Rigidbody* FindBody() const;
  uint32_t layerBit() const;

  bool isTrigger_ = false;
  Vec3 center_;

  uint64_t id_;
  PhysicsWorld* physics_ = nullptr;
  Rigidbody* body_ = nullptr;
  std::unique_ptr<btCollisionShape> shape_;
  std::unique_ptr<btCollisionObject> object_;
  Vec3 shapeScale_ = Vec3::One();
  uint64_t syncedVersion_ = 0;
  int syncedLayer_ = 0;
  bool attached_ = false;
  // Whether a component listens to this collider's contacts, as the contact tracker last
  // looked it up, and in which of its steps.
  bool listened_ = false;
  uint64_t listenersCheckedAt_ = 0;
};

}  // namespace engine
