/*
 * Runs each fade of the wheel's screen as its own sequence, from transparent to opaque on enabling
 * and back again in Disappear().
 */
#include "game/rewards/FortuneWheelCanvasHolder.h"

#include "engine/core/Object.h"
#include "engine/ui/CanvasGroup.h"
#include "game/rewards/GroupFade.h"

void FortuneWheelCanvasHolder::OnEnable() {
  if (!canvasGroup) canvasGroup = object().GetComponent<engine::CanvasGroup>();
  AlphaFade(0, 1, false);
}

void FortuneWheelCanvasHolder::Disappear() {
  AlphaFade(1, 0, true);
}

void FortuneWheelCanvasHolder::AlphaFade(float from, float to, bool deactive) {
  StartSequence(Fading(from, to, deactive));
}

engine::Sequence FortuneWheelCanvasHolder::Fading(float from, float to, bool deactive) {
  co_await FadeCanvasGroup(world(), canvasGroup, from, to, timeAll);
  // Comes after the awaited fade, since switching the object off sooner would hide it at once.
  if (deactive) object().SetActive(false);
}
