#pragma once

#include "engine/physics3d/Collider.h"

namespace engine {

// A sphere; with a non-uniform scale its radius follows the largest axis.
class SphereCollider : public Collider {
 public:
  float radius() const { return radius_; }
  void SetRadius(float radius);

 protected:
  std::unique_ptr<btCollisionShape> MakeShape(const Vec3& scale) override;
  Vec3 ClosestPointInShape(const Vec3& point, const Vec3& scale) const override;

 private:
  friend void RegisterPhysics3DComponents();
  float ScaledRadius(const Vec3& scale) const;
  float radius_ = 0.5f;
};

}  // namespace engine
