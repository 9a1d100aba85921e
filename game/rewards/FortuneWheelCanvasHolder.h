#pragma once

#include "engine/core/Ref.h"
#include "engine/sequence/Behaviour.h"

namespace engine {
class CanvasGroup;
}

// Fades the wheel's screen in when it shows and out before it hides.
class FortuneWheelCanvasHolder : public engine::Behaviour {
 public:
  float timeAll = 0.7f;
  // The group on this object when not set.
  engine::Ref<engine::CanvasGroup> canvasGroup;

  void OnEnable() override;
  void Disappear();
  void AlphaFade(float from, float to, bool deactive);

 private:
  engine::Sequence Fading(float from, float to, bool deactive);
};
