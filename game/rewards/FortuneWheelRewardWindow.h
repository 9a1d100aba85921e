#pragma once

#include "engine/core/Ref.h"
#include "engine/sequence/Behaviour.h"

namespace engine {
class Button;
class CanvasGroup;
class TextLabel;
}  // namespace engine

class FortuneWheelCanvasHolder;

// A prize window that fades in, shows "+amount" and, once collected, fades out together with
// the wheel's screen.
class FortuneWheelRewardWindow : public engine::Behaviour {
 public:
  engine::Ref<engine::Button> collectButton;
  engine::Ref<FortuneWheelCanvasHolder> fortuneWheelCanvasHolder;
  engine::Ref<engine::CanvasGroup> group;
  float fadeTime = 0.5f;
  engine::Ref<engine::TextLabel> valueText;
  engine::Ref<engine::TextLabel> noVideoText;
  int Valuecollected = 0;

  void OnEnable() override;
  void ShowValueReward(int amount);
  void OnCollectRewardButton();
  void OnDoubleYourWheelCoins() {}
  void AlphaFade(float from, float to, bool state);

 private:
  engine::Sequence Fading(float from, float to, bool state);
};
