#include "game/rewards/GroupFade.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/ui/CanvasGroup.h"

engine::Sequence FadeCanvasGroup(engine::World& world, engine::Ref<engine::CanvasGroup> group,
                                 float from, float to, float duration) {
  float elapsed = 0;
  while (elapsed <= duration) {
    elapsed += static_cast<float>(world.clock().unscaledDeltaTime());
    // A zero length jumps to the end instead of dividing by zero.
    const float t = duration > 0 ? std::min(elapsed / duration, 1.0f) : 1.0f;
    if (group) group->SetAlpha(from + (to - from) * t);
    co_await engine::NextFrame();
  }
}
