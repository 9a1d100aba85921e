/*
 * A circle collider with its radius in local units, before scaling; SetRadius rebuilds the live
 * shape, while the placement's scale is applied at build time.
 */
#pragma once

#include "engine/physics2d/Collider2D.h"

namespace engine {

class CircleCollider2D : public Collider2D {
 public:
  float radius() const { return radius_; }
  void SetRadius(float radius);

 protected:
  void BuildShapes(const ShapePlacement2D& placement, ShapeList& shapes) const override;

 private:
  friend void RegisterPhysics2DComponents();
  float radius_ = 0.5f;
};

}  // namespace engine
