#include "engine/tween/JumpTween.h"

#include <algorithm>
#include <cmath>

namespace engine {

JumpTween::JumpTween(Getter get, Setter set, const Vec3& end, float power, int jumps,
                     float duration)
    : Tween(duration),
      get_(std::move(get)),
      set_(std::move(set)),
      end_(end),
      power_(power),
      jumps_(std::max(1, jumps)) {}

void JumpTween::Begin() {
  start_ = get_();
}

void JumpTween::Apply(float eased, int) {
  // The hops follow the linear progress, so every hop lasts as long whatever the easing.
  const float hops = progress() * static_cast<float>(jumps_);
  const float phase = hops - std::floor(hops);
  Vec3 position = Vec3::LerpUnclamped(start_, end_, eased);
  position.y += power_ * 4 * phase * (1 - phase);
  set_(position);
}

float JumpTween::Distance() const {
  return Vec3::Distance(start_, end_);
}

}  // namespace engine
