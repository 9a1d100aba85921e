#pragma once

#include <cstdint>

#include "engine/physics3d/Collider.h"

namespace engine {

// An upright capsule moved by Move rather than by forces: it slides along what blocks it,
// climbs steps up to stepOffset and keeps skinWidth between itself and everything it touches.
// Gravity and jumping are the caller's, as downward and upward displacements. Triggers see it as
// a collider; it ignores triggers and the other colliders on its own object.
class CharacterController : public Collider {
 public:
  static constexpr uint32_t kCollidedNone = 0;
  static constexpr uint32_t kCollidedSides = 1 << 0;
  static constexpr uint32_t kCollidedAbove = 1 << 1;
  static constexpr uint32_t kCollidedBelow = 1 << 2;

  float height() const { return height_; }
  void SetHeight(float height);
  float radius() const { return radius_; }
  void SetRadius(float radius);
  float stepOffset() const { return stepOffset_; }
  void SetStepOffset(float offset) { stepOffset_ = offset < 0 ? 0 : offset; }
  // Steepest walkable slope, in degrees; steeper ones block like walls.
  float slopeLimit() const { return slopeLimit_; }
  void SetSlopeLimit(float degrees) { slopeLimit_ = degrees; }
  float skinWidth() const { return skinWidth_; }
  void SetSkinWidth(float width) { skinWidth_ = width < 0 ? 0 : width; }

  // Moves the object by `displacement` (world units) and returns where it was blocked.
  uint32_t Move(const Vec3& displacement);
  // Whether the last Move ended standing on something.
  bool isGrounded() const { return (flags_ & kCollidedBelow) != 0; }
  uint32_t collisionFlags() const { return flags_; }
  // How fast the last Move went, over the frame's delta time.
  const Vec3& velocity() const { return velocity_; }

  void ShapePose(Vec3& position, Quat& rotation) const override;

 protected:
  std::unique_ptr<btCollisionShape> MakeShape(const Vec3& scale) override;
  Vec3 ClosestPointInShape(const Vec3& point, const Vec3& scale) const override;
  bool RidesBodies() const override { return false; }
  bool MovesItself() const override { return true; }

 private:
  friend void RegisterPhysics3DComponents();
  struct SweepHit {
    float distance = 0;
    Vec3 normal;
    Vec3 point;
  };
  void ScaledSize(const Vec3& scale, float& radius, float& height) const;
  bool Sweep(const Vec3& from, const Vec3& direction, float distance, SweepHit& hit) const;
  // One try at the move, stepping up by `step` first; `tooHigh` tells that it came down on
  // something higher than a step.
  Vec3 Travel(const Vec3& start, const Vec3& displacement, float step, bool& tooHigh);
  Vec3 Rise(Vec3 position, float distance, float& risen);
  Vec3 Slide(Vec3 position, const Vec3& move);
  Vec3 Descend(Vec3 position, float distance, SweepHit& landing, bool& landed);
  float walkableNormalY() const;

  float height_ = 2;
  float radius_ = 0.5f;
  float stepOffset_ = 0.3f;
  float slopeLimit_ = 45;
  float skinWidth_ = 0.02f;

  uint32_t flags_ = kCollidedNone;
  Vec3 velocity_;
};

}  // namespace engine
