#pragma once

#include "engine/core/Ref.h"
#include "engine/sequence/Behaviour.h"

namespace engine {
class CanvasGroup;
}

// Makes a hint overlay blink a few times, fade away and hide itself.
class HintAnimateCanvas : public engine::Behaviour {
 public:
  engine::Ref<engine::CanvasGroup> canvasGroup;
  int flashsCount = 3;
  float flashTime = 0.3f;
  bool startAutamticly = false;

  void OnEnable() override;
  void StartAnimation();

 private:
  engine::Sequence Animate();
  engine::Sequence Blend(float from, float to, float seconds);

  engine::SequenceHandle running_;
};
