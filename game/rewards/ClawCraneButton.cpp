/*
 * The handle of the running Release sequence doubles as the press lock: while it tests true,
 * OnPointerDown returns before touching animator or listeners.
 */
#include "game/rewards/ClawCraneButton.h"

#include "engine/animation/Animator.h"

namespace MinigamesDemo {

void ClawCraneButton::OnPointerDown(const engine::PointerEvent& /*event*/) {
  if (release_) return;
  if (animator) animator->SetTrigger("Pressed");
  onClick.Invoke();
  release_ = StartSequence(Release());
}

engine::Sequence ClawCraneButton::Release() {
  co_await engine::NextFrame();
  if (animator) animator->SetTrigger("Normal");
}

}  // namespace MinigamesDemo
