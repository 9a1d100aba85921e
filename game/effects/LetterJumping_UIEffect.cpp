#include "game/effects/LetterJumping_UIEffect.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/math/Random.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/RectTransform.h"

void LetterJumping_UIEffect::OnEnable() {
  StopSequence(loop_);
  loop_ = StartSequence(HopLoop());
}

// Each wait starts as a hop starts, so a hop of 1 s leaves half a second of rest.
engine::Sequence LetterJumping_UIEffect::HopLoop() {
  for (;;) {
    co_await engine::WaitSeconds(kWait);
    Hop(-kStride);
    co_await engine::WaitSeconds(kWait);
    Hop(kStride);
    co_await engine::WaitSeconds(kWait);
  }
}

// The layout places a UI element from its anchored position, so the hop moves that: along the
// line to the end, plus a parabola of the drawn height.
void LetterJumping_UIEffect::Hop(float stride) {
  auto* rect = object().GetComponent<engine::RectTransform>();
  if (!rect) {
    engine::Log::Error("LetterJumping_UIEffect on '" + object().name() +
                       "': needs a layout element");
    return;
  }
  const engine::Vec2 from = rect->anchoredPosition;
  const engine::Vec2 travel{stride, 0};
  const float height = engine::Random::Shared().Range(kLowest, kHighest);
  auto& hop = world().Service<engine::TweenSystem>().To<float>(
      [] { return 0.0f; },
      [rect, from, travel, height](const float& t) {
        rect->SetAnchoredPosition(from + travel * t + engine::Vec2{0, 4 * height * t * (1 - t)});
      },
      1.0f, kHopLength);
  hop.SetEase(engine::Ease::Linear);
  hop.SetTarget(*rect);
}
