#pragma once

#include "engine/physics2d/Collider2D.h"

namespace engine {

// Authored as numbers: 0 vertical, 1 horizontal.
enum class CapsuleDirection2D { Vertical, Horizontal };

// A box with round ends: `size` is the whole outline, the ends are half circles across the
// narrow side.
class CapsuleCollider2D : public Collider2D {
 public:
  Vec2 size() const { return size_; }
  void SetSize(Vec2 size);
  CapsuleDirection2D direction() const { return direction_; }
  void SetDirection(CapsuleDirection2D direction);

 protected:
  void BuildShapes(const ShapePlacement2D& placement, ShapeList& shapes) const override;

 private:
  friend void RegisterPhysics2DComponents();
  Vec2 size_{0.5f, 1};
  CapsuleDirection2D direction_ = CapsuleDirection2D::Vertical;
};

}  // namespace engine
