#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vec2.h"

class b2Body;
class b2Joint;
class b2World;
struct b2Vec2;

namespace engine {

class Physics2D;
class Rigidbody2D;

// Ties the Rigidbody2D on its object to a connected body, or to a fixed point of the world when
// there is none. The joint is made at the next physics step from the settings then, so code may
// add the component and set it up in the same frame. It breaks (the component is destroyed)
// when either body is destroyed; while a body is only disabled it waits.
class Joint2D : public Component {
 public:
  Rigidbody2D* connectedBody() const { return connectedBody_.get(); }
  void SetConnectedBody(Rigidbody2D* body);
  // In the object's own space.
  Vec2 anchor() const { return anchor_; }
  void SetAnchor(Vec2 anchor);
  // In the connected body's space, or the world's without one. With automatic configuration it
  // is worked out from the anchor when the joint is made.
  Vec2 connectedAnchor() const { return connectedAnchor_; }
  void SetConnectedAnchor(Vec2 anchor);
  bool autoConfigureConnectedAnchor() const { return autoConfigureConnectedAnchor_; }
  void SetAutoConfigureConnectedAnchor(bool automatic);
  // Whether the two bodies still collide with each other.
  bool enableCollision() const { return enableCollision_; }
  void SetEnableCollision(bool enable);
  // Whether the joint is in the simulation now.
  bool connected() const { return joint_ != nullptr; }

  void OnEnable() override;
  void OnDisable() override;

 protected:
  // The two bodies and the anchors, in each body's frame.
  struct Frame {
    b2Body* own;
    b2Body* connected;
    Vec2 ownAnchor;
    Vec2 connectedAnchor;
  };
  virtual b2Joint* CreateJoint(b2World& world, const Frame& frame) = 0;
  // The bodies, anchors and collision flag every joint definition shares.
  template <class Definition>
  void Connect(Definition& definition, const Frame& frame) const {
    definition.bodyA = frame.connected;
    definition.bodyB = frame.own;
    definition.localAnchorA.Set(frame.connectedAnchor.x, frame.connectedAnchor.y);
    definition.localAnchorB.Set(frame.ownAnchor.x, frame.ownAnchor.y);
    definition.collideConnected = enableCollision();
  }
  b2Joint* joint() const { return joint_; }
  // Remakes the joint at the next step.
  void Refresh() { dirty_ = true; }

 private:
  friend class Physics2D;
  friend void RegisterPhysics2DComponents();

  // Makes the joint once both bodies are in the simulation; breaks it when one is gone.
  void TryConnect();
  void Disconnect();
  Rigidbody2D* OwnBody() const;
  bool Uses(const Rigidbody2D& body) const {
    return joint_ && (ownBody_ == &body || jointConnectedBody_ == &body);
  }

  Ref<Rigidbody2D> connectedBody_;
  Vec2 anchor_;
  Vec2 connectedAnchor_;
  bool autoConfigureConnectedAnchor_ = true;
  bool enableCollision_ = false;

  Physics2D* physics_ = nullptr;
  b2Joint* joint_ = nullptr;
  const Rigidbody2D* ownBody_ = nullptr;
  const Rigidbody2D* jointConnectedBody_ = nullptr;
  bool dirty_ = true;
  bool reportedMissingBody_ = false;
};

}  // namespace engine
