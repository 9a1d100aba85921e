#pragma once

#include <functional>

#include "engine/math/Vec3.h"
#include "engine/tween/Tween.h"

namespace engine {

// Moves a position to an end point in `jumps` hops of height `power` along world up: the
// way there follows the easing, each hop rises and falls as a parabola.
class JumpTween final : public Tween {
 public:
  using Getter = std::function<Vec3()>;
  using Setter = std::function<void(const Vec3&)>;

  JumpTween(Getter get, Setter set, const Vec3& end, float power, int jumps, float duration);

 protected:
  void Begin() override;
  void Apply(float eased, int loop) override;
  float Distance() const override;

 private:
  Getter get_;
  Setter set_;
  Vec3 start_;
  Vec3 end_;
  float power_;
  int jumps_;
};

}  // namespace engine
