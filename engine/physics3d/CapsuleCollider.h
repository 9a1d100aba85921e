#pragma once

#include "engine/physics3d/Collider.h"

namespace engine {

// A capsule along one local axis (0 = X, 1 = Y, 2 = Z); `height` includes both caps.
class CapsuleCollider : public Collider {
 public:
  float radius() const { return radius_; }
  void SetRadius(float radius);
  float height() const { return height_; }
  void SetHeight(float height);
  int direction() const { return direction_; }
  void SetDirection(int axis);

  // Nearest point of an upright capsule centred on the origin; shared with the character
  // controller.
  static Vec3 ClosestPointOnCapsule(const Vec3& point, float radius, float height, int axis);

 protected:
  std::unique_ptr<btCollisionShape> MakeShape(const Vec3& scale) override;
  Vec3 ClosestPointInShape(const Vec3& point, const Vec3& scale) const override;

 private:
  friend void RegisterPhysics3DComponents();
  void ScaledSize(const Vec3& scale, float& radius, float& height) const;
  float radius_ = 0.5f;
  float height_ = 2;
  int direction_ = 1;
};

}  // namespace engine
