#pragma once

#include "engine/math/Vec3.h"

namespace engine {

// Smooths a steered movement: what the fingers asked for is gathered, and each frame a share
// 1 - e^(-dampening × dt) of what is still owed is given back (all of it when dampening is
// negative). With no finger down, `inertia` (0..1) keeps that share of the rest coasting.
class GestureDamper {
 public:
  static float Factor(float dampening, float deltaTime);

  // Takes this frame's requested movement; gives the movement to apply now.
  Vec3 Step(const Vec3& requested, float deltaTime, bool fingerDown, float dampening,
            float inertia);
  const Vec3& remaining() const { return remaining_; }
  void Reset() { remaining_ = {}; }

 private:
  Vec3 remaining_;
};

}  // namespace engine
