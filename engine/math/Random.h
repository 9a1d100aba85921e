#pragma once

#include <cstdint>

#include "engine/math/Quat.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"

namespace engine {

// A seedable pseudo-random generator (PCG32) whose sequences are the same on every platform and
// standard library, so a seeded game replays exactly.
class Random {
 public:
  explicit Random(uint64_t seed);
  void Seed(uint64_t seed);

  // In [min, max): max itself never comes up. min when max <= min.
  int Range(int min, int max);
  // In [min, max], both ends included; the order of the bounds does not matter.
  float Range(float min, float max);
  // In [0, 1], both ends included.
  float Value();
  // Uniform over the disc, the ball and the sphere of radius 1.
  Vec2 InsideUnitCircle();
  Vec3 InsideUnitSphere();
  Vec3 OnUnitSphere();
  // A uniformly distributed rotation.
  Quat Rotation();

  // The process-wide generator, clock-seeded at first use; tests seed it with Shared().Seed(n).
  static Random& Shared();
  // A fresh seed from the clock; two calls never return the same one.
  static uint64_t ClockSeed();

 private:
  uint32_t Next();

  uint64_t state_ = 0;
};

}  // namespace engine
