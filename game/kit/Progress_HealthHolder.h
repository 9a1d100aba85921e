#pragma once

#include "engine/core/Ref.h"
#include "engine/sequence/Behaviour.h"

namespace engine {
class Object;
class TextLabel;
class TweenAnimation;
}  // namespace engine

// The health counter of a mini-game that can be lost, with its end panel.
class Progress_HealthHolder : public engine::Behaviour {
 public:
  engine::Ref<engine::TweenAnimation> doAnim;
  // Written only when health drops, so its authored text shows the starting value.
  engine::Ref<engine::TextLabel> healthText;
  engine::Ref<engine::Object> endPanel;
  int currentHealth = 3;
  bool loosed = false;

  void OnEnable() override;
  void OnDisable() override;

  void DecreaseHealth();
  // The end panel's restart button; acts once, however often it is tapped.
  void RestartLevel();

 private:
  void OnGamePause(bool paused);

  bool restartAsked_ = false;
};
