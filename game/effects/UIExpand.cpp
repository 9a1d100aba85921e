/*
 * Runs an endless sequence that awaits a growing blend, a shrinking blend and a pause, with the
 * blends timed by game time.
 */
#include "game/effects/UIExpand.h"

#include "engine/core/Transform.h"
#include "engine/core/World.h"

engine::Sequence UIExpand::Pulse() {
  // Read once before the loop, so repeated pulses return to the same scale.
  const engine::Vec3 rest = transform().localScale();
  for (;;) {
    co_await Blend(rest, toSize);
    co_await Blend(toSize, rest);
    co_await engine::WaitSeconds(delay);
  }
}

engine::Sequence UIExpand::Blend(engine::Vec3 from, engine::Vec3 to) {
  float elapsed = 0;
  while (elapsed < duration) {
    elapsed += static_cast<float>(world().clock().deltaTime());
    transform().SetLocalScale(engine::Vec3::Lerp(from, to, elapsed / duration));
    co_await engine::NextFrame();
  }
}
