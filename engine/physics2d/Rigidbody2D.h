#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/math/Vec2.h"

class b2Body;
class b2Joint;

namespace engine {

class Physics2D;

// Authored as numbers: 0 dynamic, 1 kinematic, 2 static.
enum class BodyType2D { Dynamic, Kinematic, Static };

// A body of the 2D simulation. Colliders on its object and its children (down to the next
// body) move with it. Dynamic bodies are moved by the simulation, which writes their pose back
// to the transform after each step; moving the transform teleports the body.
class Rigidbody2D : public Component {
 public:
  BodyType2D bodyType() const { return bodyType_; }
  void SetBodyType(BodyType2D type);
  // The mass of a dynamic body, spread over its colliders by their area.
  float mass() const { return mass_; }
  void SetMass(float mass);
  float gravityScale() const { return gravityScale_; }
  void SetGravityScale(float scale);
  float linearDrag() const { return linearDrag_; }
  void SetLinearDrag(float drag);
  float angularDrag() const { return angularDrag_; }
  void SetAngularDrag(float drag);
  bool freezePositionX() const { return freezePositionX_; }
  bool freezePositionY() const { return freezePositionY_; }
  bool freezeRotation() const { return freezeRotation_; }
  void SetConstraints(bool freezePositionX, bool freezePositionY, bool freezeRotation);

  Vec2 velocity() const;
  void SetVelocity(Vec2 velocity);
  // Degrees per second, counter-clockwise.
  float angularVelocity() const;
  void SetAngularVelocity(float degreesPerSecond);
  // Where the simulation has the body: position and rotation in degrees.
  Vec2 position() const;
  float rotation() const;
  bool IsAwake() const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Physics2D;
  friend class Collider2D;
  friend class Joint2D;
  friend void RegisterPhysics2DComponents();

  void ApplySettings();
  // Spreads the authored mass over the body's current shapes.
  void UpdateMass();
  // The joint to the ground that holds the frozen axes, rebuilt whenever the body teleports.
  void RebuildFreezeJoint();
  void DestroyFreezeJoint();
  // Teleports the body when its transform moved since the last sync.
  void PushPose();
  // Writes a moving body's pose to its transform.
  void PullPose();

  BodyType2D bodyType_ = BodyType2D::Dynamic;
  float mass_ = 1;
  float gravityScale_ = 1;
  float linearDrag_ = 0;
  float angularDrag_ = 0.05f;
  bool freezePositionX_ = false;
  bool freezePositionY_ = false;
  bool freezeRotation_ = false;
  Vec2 velocity_;
  float angularVelocity_ = 0;

  Physics2D* physics_ = nullptr;
  b2Body* body_ = nullptr;
  b2Joint* freezeJoint_ = nullptr;
  uint64_t syncedVersion_ = 0;
};

}  // namespace engine
