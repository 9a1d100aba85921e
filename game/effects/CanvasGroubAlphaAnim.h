#pragma once

#include "engine/core/Ref.h"
#include "engine/sequence/Behaviour.h"
#include "engine/ui/CanvasGroup.h"

// Fades a canvas group in when enabled; game code fades it out again. The blends run on
// unscaled time so they play while the game is paused; the delay before a fade-in is game time.
class CanvasGroubAlphaAnim : public engine::Behaviour {
 public:
  float delayWait = 0;
  float timeAll = 0.5f;
  engine::Ref<engine::CanvasGroup> canvasGroup;

  void FadeIn();
  // disappear: blend from the current frame on and hide this object at the end.
  void FadeOut(bool disappear);
  engine::CanvasGroup* ReturnCanvasGroup() const { return canvasGroup.get(); }

  void OnEnable() override;

 private:
  void Run(engine::Sequence fade);
  engine::Sequence DelayedFade(float from, float to);
  engine::Sequence Disappear();
  engine::Sequence Blend(float from, float to);
  void SetAlpha(float alpha);

  engine::SequenceHandle running_;
};
