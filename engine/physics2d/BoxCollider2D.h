/*
 * A rectangle collider whose size is in local units, before scaling; changing it through SetSize
 * also rebuilds the live shapes.
 */
#pragma once

#include "engine/physics2d/Collider2D.h"

namespace engine {

class BoxCollider2D : public Collider2D {
 public:
  Vec2 size() const { return size_; }
  void SetSize(Vec2 size);

 protected:
  void BuildShapes(const ShapePlacement2D& placement, ShapeList& shapes) const override;

 private:
  friend void RegisterPhysics2DComponents();
  Vec2 size_ = Vec2::One();
};

}  // namespace engine
