#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vec3.h"

// Pans its object (a camera) against a drag, at a third of the finger's travel in world units.
class ViewDrag : public engine::Component {
 public:
  static constexpr float kTravelDivisor = 3;

  void OnUpdate() override;

 private:
  engine::Vec3 hit_position;
  engine::Vec3 current_position;
  engine::Vec3 camera_position;
};
