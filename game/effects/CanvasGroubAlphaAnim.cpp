#include "game/effects/CanvasGroubAlphaAnim.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/World.h"

void CanvasGroubAlphaAnim::OnEnable() {
  if (!canvasGroup) canvasGroup = object().GetComponent<engine::CanvasGroup>();
  FadeIn();
}

void CanvasGroubAlphaAnim::FadeIn() {
  Run(DelayedFade(0, 1));
}

void CanvasGroubAlphaAnim::FadeOut(bool disappear) {
  Run(disappear ? Disappear() : DelayedFade(1, 0));
}

// Two fades on one group would fight over its alpha, so the newest one wins.
void CanvasGroubAlphaAnim::Run(engine::Sequence fade) {
  StopSequence(running_);
  running_ = StartSequence(std::move(fade));
}

engine::Sequence CanvasGroubAlphaAnim::DelayedFade(float from, float to) {
  SetAlpha(from);
  co_await engine::WaitSeconds(delayWait);
  co_await Blend(from, to);
}

engine::Sequence CanvasGroubAlphaAnim::Disappear() {
  co_await Blend(1, 0);
  object().SetActive(false);
}

engine::Sequence CanvasGroubAlphaAnim::Blend(float from, float to) {
  float elapsed = 0;
  while (elapsed <= timeAll) {
    elapsed += static_cast<float>(world().clock().unscaledDeltaTime());
    // A zero length jumps straight to the end instead of dividing by zero.
    const float t = timeAll > 0 ? std::min(elapsed / timeAll, 1.0f) : 1.0f;
    SetAlpha(from + (to - from) * t);
    co_await engine::NextFrame();
  }
  SetAlpha(to);
}

void CanvasGroubAlphaAnim::SetAlpha(float alpha) {
  if (canvasGroup) canvasGroup->SetAlpha(alpha);
}
