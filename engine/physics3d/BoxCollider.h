/*
 * A box-shaped 3D collider that supplies its shape and closest point to the base class.
 */
#pragma once

#include "engine/physics3d/Collider.h"

namespace engine {

class BoxCollider : public Collider {
 public:
  const Vec3& size() const { return size_; }
  void SetSize(const Vec3& size);

 protected:
  std::unique_ptr<btCollisionShape> MakeShape(const Vec3& scale) override;
  Vec3 ClosestPointInShape(const Vec3& point, const Vec3& scale) const override;

 private:
  friend void RegisterPhysics3DComponents();
  // Full side lengths; negative ones count by absolute value.
  Vec3 size_ = Vec3::One();
};

}  // namespace engine
