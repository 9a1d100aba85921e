#pragma once

#include <cmath>

#include "engine/core/Object.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "game/minigames/fishing/HookMovement.h"

namespace quillora::test {

// Where a resting hook (the fishing hook, the miner's claw) goes if it is cast at the next
// frame: it turns once more, then sinks along the way it points. Its catch is the trigger
// circle some way down its axis.
class HookAim {
 public:
  HookAim(const HookMovement& hook, double frameSeconds) : hook_(hook), dt_(frameSeconds) {
    const float step = static_cast<float>(hook.rotateSpeed * dt_);
    const float angle = (hook.rotateAngle + (hook.rotateRight ? step : -step)) * kRadians;
    down_ = {std::sin(angle), -std::cos(angle)};
    const auto* trigger = hook.object().GetComponent<engine::CircleCollider2D>();
    reach_ = trigger ? -trigger->offset().y : 0;
    const engine::Vec3 rest = hook.transform().position();
    rest_ = {rest.x, rest.y};
  }

  // The centre of the catch `frame` frames into the cast, on the way down; false once the hook
  // has turned back.
  bool CatchAt(int frame, engine::Vec2& at) const {
    const auto travelled = static_cast<float>(hook_.moveSpeed * dt_ * frame);
    const engine::Vec2 pivot = rest_ + down_ * travelled;
    if (pivot.y <= hook_.minY) return false;
    at = pivot + down_ * reach_;
    return true;
  }

  double frameSeconds() const { return dt_; }

 private:
  static constexpr float kRadians = 3.14159265f / 180;

  const HookMovement& hook_;
  double dt_;
  engine::Vec2 down_;
  engine::Vec2 rest_;
  float reach_ = 0;
};

}  // namespace quillora::test
